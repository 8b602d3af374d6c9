#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The pixels of one sprite as the content paints it: RGBA8, straight alpha,
// rows from the top. An empty picture means the content has no such sprite.
struct SpritePicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
};

// Paints the sprite of a name; the backend calls it the first time a name is drawn.
using SpritePainter = std::function<SpritePicture(std::string_view name)>;
