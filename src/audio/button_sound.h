#pragma once

#include "platform/component.h"

// Makes the button on the same object click audibly ("UIButton").
class ButtonSound : public Component {
 public:
  void Start() override;
};
