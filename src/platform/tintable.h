#pragma once

#include "platform/math.h"

// Anything with a colour an animation clip can drive (sprites, texts, images).
class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color color() const = 0;
  virtual void SetColor(Color color) = 0;
};
