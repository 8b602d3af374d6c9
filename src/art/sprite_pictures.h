#pragma once

#include "platform/sprite_picture.h"

// The game's procedural sprites as pictures for the desktop backend.
namespace SpritePictures {
// Paints sprites sharp enough for a screen `screenHeight` pixels high.
SpritePainter Painter(int screenHeight);
}  // namespace SpritePictures
