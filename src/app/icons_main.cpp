// Paints the browser build's home-screen icons with the game's own art: a
// red chip on the game's plum background, at each size a phone asks for.
#include <algorithm>
#include <cstdio>
#include <string>

#include "art/image.h"
#include "art/png_writer.h"
#include "art/procedural_art.h"

namespace {

constexpr std::uint8_t kBackground[3] = {0x3b, 0x1f, 0x4a};

// `picture` laid over `canvas` with its top-left corner at (left, top).
void Over(Image& canvas, const Image& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const int cx = left + x, cy = top + y;
      if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
      const std::uint8_t* src = picture.At(x, y);
      std::uint8_t* dst = canvas.At(cx, cy);
      const int a = src[3];
      for (int c = 0; c < 3; ++c)
        dst[c] = static_cast<std::uint8_t>((src[c] * a + dst[c] * (255 - a)) / 255);
      dst[3] = 255;
    }
}

Image Icon(int size) {
  Image icon(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::uint8_t* p = icon.At(x, y);
      std::copy(std::begin(kBackground), std::end(kBackground), p);
      p[3] = 255;
    }
  // The chip keeps clear of the edge, which some phones cut round.
  const Image chip = ProceduralArt::MakeSprite("chip_Red", size * 7 / 10);
  Over(icon, chip, (size - chip.width) / 2, (size - chip.height) / 2);
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\nwrites icon-192.png and icon-512.png into FOLDER\n",
                 argc > 0 ? argv[0] : "sugar_seeds_icons");
    return 2;
  }
  for (int size : {192, 512}) {
    const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
    if (!PngWriter::Write(path, Icon(size))) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
      return 1;
    }
  }
  return 0;
}
