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

// Paints the sprite of a name `pixelsHigh` pixels high, or at the content's
// own resolution for 0; the backend calls it when a name or size is first drawn.
using SpritePainter = std::function<SpritePicture(std::string_view name, int pixelsHigh)>;
