#pragma once

#include "platform/animation_event_receiver.h"
#include "platform/component.h"

// Lets a clip create an effect at the object's position at a chosen moment:
// the clip event "SpawnEffect" with the effect's template name.
class EffectSpawner : public Component, public AnimationEventReceiver {
 public:
  bool OnAnimationEvent(std::string_view function, std::string_view argument) override;
};
