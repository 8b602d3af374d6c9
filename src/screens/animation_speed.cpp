#include "screens/animation_speed.h"

#include "platform/time.h"

void AnimationSpeed::Start() {
  anim = GetComponent<Animation>();
  if (!anim) return;
  state = anim->defaultClip;
  AnimationState* clip = anim->GetState(state);
  if (!clip) return;
  clip->speed = speed;
  clip->time = offset * clip->length();
  // On real time the clip is driven from here, so its player must not advance it on game time.
  if (realTimeScale) anim->SetEnabled(false);
}

void AnimationSpeed::Update() {
  if (!realTimeScale || !anim) return;
  AnimationState* clip = anim->GetState(state);
  if (!clip) return;
  // The speed setting does not apply here: one second of clip per real second.
  clip->time += Time::unscaledDeltaTime();
  bool playing = clip->enabled();
  clip->SetEnabled(true);
  anim->Sample();
  clip->SetEnabled(playing);
}
