/*
 * Keeps a clip's switch in step with its player's tallies and folds its unwrapped time into the
 * clip's length.
 */
#include "platform/animation_state.h"

#include <cmath>

// wrapMode is declared before clip_, so it reads the parameter before the move empties it.
AnimationState::AnimationState(std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip->wrapMode), clip_(std::move(clip)) {}

void AnimationState::SetEnabled(bool on) {
  // A repeated call must change nothing: the XOR below would flip the bit back.
  if (on == enabled_) return;
  enabled_ = on;
  if (!playing_) return;
  playing_->count += on ? 1 : -1;
  playing_->marks ^= mark_;
  if (!mark_) playing_->unmarked += on ? 1 : -1;
}

float AnimationState::normalizedTime() const {
  return length() > 0 ? time / length() : 0;
}

void AnimationState::SetNormalizedTime(float t) {
  time = t * length();
}

float AnimationState::SampleTime() const {
  float l = length();
  if (l <= 0) return 0;
  switch (wrapMode) {
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return time < 0 ? 0 : (time > l ? l : time);
    case WrapMode::Loop: {
      float t = std::fmod(time, l);
      return t < 0 ? t + l : t;
    }
    case WrapMode::PingPong: {
      // With length 2, time 3 shows 1; time -0.5 becomes 3.5 and shows 0.5.
      float t = std::fmod(time, 2 * l);
      if (t < 0) t += 2 * l;
      return t > l ? 2 * l - t : t;
    }
  }
  return 0;
}
