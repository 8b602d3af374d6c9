#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/ref.h"

class GameObject;

// The playback of one clip on one Animation: where it is, how fast it runs and
// how much it counts in the pose. Made by Animation::AddClip.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const AnimationClip> clip);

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
  bool enabled = false;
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
  float fadeTarget_ = 1;
  float fadeRate_ = 0;        // weight per second towards fadeTarget_; 0 = no fade
  bool justStarted_ = false;  // the next advance also fires events at the start time
  bool bound_ = false;
  std::vector<Ref<GameObject>> targets_;  // one per track; empty when the path found nothing
};
