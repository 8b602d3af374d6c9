#include "chips/chip_clip.h"

#include "platform/animation.h"

void PlayClip(GameObject& object, std::string_view clip) {
  // Play leaves the player as it is when there is no such clip.
  if (auto* anim = object.GetComponent<Animation>()) anim->Play(clip);
}

Routine WaitForClips(GameObject& object) {
  auto* anim = object.GetComponent<Animation>();
  if (anim && anim->isPlaying()) co_await anim->WhilePlaying();
}
