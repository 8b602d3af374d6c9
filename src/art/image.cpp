/*
 * Clamps the size first, then sizes the pixel buffer from the clamped members.
 */
#include "art/image.h"

Image::Image(int w, int h)
    : width(w > 0 ? w : 0),
      height(h > 0 ? h : 0),
      pixels(static_cast<std::size_t>(width) * height * 4, 0) {}
