/*
 * Answers the "PlayAnimation" event by blending to the clip it names; other events return false,
 * while a missing Animation still counts as handled.
 */
#include "audio/chip_animation_event.h"

#include "platform/animation.h"

void ChipAnimationEvent::PlayAnimation(const std::string& name) {
  if (auto* anim = GetComponent<Animation>()) anim->CrossFade(name, 0.2f);
}

bool ChipAnimationEvent::OnAnimationEvent(std::string_view function, std::string_view argument) {
  if (function != "PlayAnimation") return false;
  PlayAnimation(std::string(argument));
  return true;
}
