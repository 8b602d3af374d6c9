#pragma once

#include <string>
#include <string_view>

#include "platform/animation_event_receiver.h"
#include "platform/component.h"

// Lets an animation clip play a sound at a chosen frame: the clip calls
// "SoundShot" with the sound's name.
class AudioEvent : public Component, public AnimationEventReceiver {
 public:
  // Plays the sound named `clip`.
  void SoundShot(const std::string& clip);

  bool OnAnimationEvent(std::string_view function, std::string_view argument) override;
};
