#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A picture made by our own code: RGBA8 pixels, straight (not premultiplied)
// alpha, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

  Image() = default;
  // A fully transparent picture of the given size.
  Image(int w, int h);

  bool empty() const { return width <= 0 || height <= 0; }
  // The four bytes of one pixel; x and y must be inside the picture.
  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }
  bool operator==(const Image&) const = default;
};
