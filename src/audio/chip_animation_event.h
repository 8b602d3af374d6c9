#pragma once

#include <string>
#include <string_view>

#include "platform/animation_event_receiver.h"
#include "platform/component.h"

// Lets a chip's clip hand over to another clip of the same chip: the clip
// calls "PlayAnimation" with the next clip's name.
class ChipAnimationEvent : public Component, public AnimationEventReceiver {
 public:
  // Cross-fades the object's animation player to the clip `name` over 0.2 s.
  void PlayAnimation(const std::string& name);

  bool OnAnimationEvent(std::string_view function, std::string_view argument) override;
};
