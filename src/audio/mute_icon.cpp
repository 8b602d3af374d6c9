/*
 * Picks the sprite from AudioAssistant's mute flag; with no assistant, `on` is shown.
 */
#include "audio/mute_icon.h"

#include "audio/audio_assistant.h"

void MuteIcon::UpdateIcon() {
  if (!image) image = GetComponent<UIImage>();
  if (!image) return;
  bool muted = AudioAssistant::main && AudioAssistant::main->mute;
  image->sprite = muted ? off : on;
}
