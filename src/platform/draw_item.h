#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

// One thing to draw this frame, in the order of the draw list.
// (Filled in by the rendering and interface modules.)
struct DrawItem {
  enum class Kind { Sprite, Line, Text, Particle, UIImage, UIText };
  Kind kind = Kind::Sprite;
};
