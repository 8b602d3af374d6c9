#pragma once

#include "platform/component.h"

// The "Play" button of a level's popup. It starts the level only once the
// popup has finished animating: a level started while a panel grows would
// lose its "Loading" page and the profile write that comes with it.
class StarLevelButton : public Component {
 public:
  void OnClick();
};
