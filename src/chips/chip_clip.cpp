#include "chips/chip_clip.h"

void PlayClip(GameObject& /*object*/, std::string_view /*clip*/) {}

Routine WaitForClips(GameObject& /*object*/) {
  co_return;
}
