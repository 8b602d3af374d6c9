/*
 * Adds a click handler in Start that requests the sound; without a button nothing happens.
 */
#include "audio/button_sound.h"

#include "audio/audio_assistant.h"
#include "platform/ui_button.h"

void ButtonSound::Start() {
  if (auto* button = GetComponent<UIButton>())
    button->onClick.push_back([] { AudioAssistant::Shot("UIButton"); });
}
