/*
 * Forwards the "SoundShot" animation event to AudioAssistant::Shot and returns false for other
 * events, leaving them unhandled.
 */
#include "audio/audio_event.h"

#include "audio/audio_assistant.h"

void AudioEvent::SoundShot(const std::string& clip) {
  AudioAssistant::Shot(clip);
}

bool AudioEvent::OnAnimationEvent(std::string_view function, std::string_view argument) {
  if (function != "SoundShot") return false;
  SoundShot(std::string(argument));
  return true;
}
