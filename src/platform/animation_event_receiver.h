#pragma once

#include <string_view>

// A component that answers the calls animation clips make at chosen times
// (a sound at the moment a chip bursts). Sits beside the Animation playing them.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // Returns false for functions it does not know; an unanswered call is no error.
  virtual bool OnAnimationEvent(std::string_view function, std::string_view argument) = 0;
};
