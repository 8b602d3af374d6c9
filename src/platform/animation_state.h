#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/object_memory.h"
#include "platform/ref.h"

class Component;
class GameObject;
class Tintable;

// What one track of a clip drives, found when the clip is bound to its player's objects.
struct AnimationTarget {
  GameObject* own = nullptr;  // the player's own object, which lives as long as the player
  Ref<GameObject> below;      // a descendant, which may go first
  // The target's tints with their components, as the target's components were at `tintsVersion`.
  ObjectVector<std::pair<Component*, Tintable*>> tints;
  unsigned tintsVersion = 0;
  bool tintsKnown = false;

  GameObject* get() const { return own ? own : below.get(); }
};

// Which of a player's states are enabled, kept by AnimationState::SetEnabled,
// so the player's frame looks only at the states that play.
struct AnimationPlaying {
  static constexpr size_t kMarked = 64;  // states past these are asked one by one
  int count = 0;
  uint64_t marks = 0;  // bit i: the player's state i is enabled, for i < kMarked
};

// The playback of one clip on one Animation: where it is, how fast it runs and
// how much it counts in the pose. Made by Animation::AddClip.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const AnimationClip> clip);
  // Made and dropped with their players, a burst's worth at a time.
  static void* operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    ObjectMemory::Release(block, size);
  }

  const std::string& name() const { return clip_->name; }
  const AnimationClip& clip() const { return *clip_; }
  // Seconds played. Not wrapped: a looping clip's time keeps growing.
  float time = 0;
  // Played seconds per second of the player's clock; negative plays backwards.
  float speed = 1;
  // Share of the pose when several clips play at once (cross-fades).
  float weight = 1;
  // Playing: advanced by the player each frame and part of every Sample.
  // Switched on through the player (Play, CrossFade); one switched on by hand
  // is advanced from the player's next Sample on.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Taken from the clip; may be changed for this player alone.
  WrapMode wrapMode;

  float length() const { return clip_->length; }
  // time / length.
  float normalizedTime() const;
  void SetNormalizedTime(float t);
  // The time inside the clip that `time` shows, after the wrap mode.
  float SampleTime() const;

 private:
  friend class Animation;

  std::shared_ptr<const AnimationClip> clip_;
  AnimationPlaying* playing_ = nullptr;  // the player's, once added to one
  uint64_t mark_ = 0;                    // its bit in playing_->marks; 0 past kMarked
  bool enabled_ = false;
  float fadeTarget_ = 1;
  float fadeRate_ = 0;        // weight per second towards fadeTarget_; 0 = no fade
  bool justStarted_ = false;  // the next advance also fires events at the start time
  bool bound_ = false;
  // Every track drives a value of the player's own transform: posed without a look at targets_.
  bool ownTransformOnly_ = false;
  ObjectVector<AnimationTarget> targets_;  // one per track; empty when the path found nothing
};
