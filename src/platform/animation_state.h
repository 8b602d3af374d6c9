#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/object_memory.h"

class Component;
class GameObject;
class Tintable;

// What one track of a clip drives, found when the clip is bound to its player's objects.
struct AnimationTarget {
  GameObject* object = nullptr;
  // A descendant's liveness, which may go first; empty for the player's own
  // object, which lives as long as the player.
  std::shared_ptr<bool> alive;
  // The transform value the track drives, inside the target; nullptr for a colour.
  float* field = nullptr;
  // The target's tints with their components, as the target's components were at `tintsVersion`.
  ObjectVector<std::pair<Component*, Tintable*>> tints;
  unsigned tintsVersion = 0;
  bool tintsKnown = false;

  GameObject* get() const { return !alive || *alive ? object : nullptr; }
  // Asks for what posing the target reads, ahead of the pose.
  void Prefetch() const {
    if (alive) __builtin_prefetch(alive.get());
    if (field)
      __builtin_prefetch(field);
    else if (!tints.empty())
      __builtin_prefetch(tints.data());
  }
};

// Which of a player's states are enabled, kept by AnimationState::SetEnabled,
// so the player's frame looks only at the states that play.
struct AnimationPlaying {
  static constexpr size_t kMarked = 64;  // states past these are asked one by one
  int count = 0;
  int unmarked = 0;    // enabled states past kMarked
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
  // Taken from the clip; may be changed for this player alone.
  WrapMode wrapMode;
  // Playing: advanced by the player each frame and part of every Sample.
  // Switched on through the player (Play, CrossFade); one switched on by hand
  // is advanced from the player's next Sample on.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);

  float length() const { return clip_->length; }
  // time / length.
  float normalizedTime() const;
  void SetNormalizedTime(float t);
  // The time inside the clip that `time` shows, after the wrap mode.
  float SampleTime() const;

 private:
  friend class Animation;

  // What the player's frame reads comes first, together with the public
  // values above: the fade, the switches, the clip and the bound targets.
  float fadeTarget_ = 1;
  float fadeRate_ = 0;  // weight per second towards fadeTarget_; 0 = no fade
  bool enabled_ = false;
  bool justStarted_ = false;  // the next advance also fires events at the start time
  bool bound_ = false;
  bool ended_ = false;  // ran to its end in the player's last advance
  // Every track drives a value of the player's own transform: posed without a look at targets_.
  bool ownTransformOnly_ = false;
  std::shared_ptr<const AnimationClip> clip_;
  // One per track; none for a clip of the player's own transform alone.
  ObjectVector<AnimationTarget> targets_;
  AnimationPlaying* playing_ = nullptr;  // the player's, once added to one
  uint64_t mark_ = 0;                    // its bit in playing_->marks; 0 past kMarked
};
