// Paints the game's icon, the rainbow heart of its own art, as a PNG file:
//   sugar_seeds_icon OUT.png [PIXELS]
#include <cstdio>
#include <cstdlib>

#include "art/png_writer.h"
#include "art/procedural_art.h"

int main(int argc, char** argv) {
  const int pixels = argc > 2 ? std::atoi(argv[2]) : 256;
  if (argc < 2 || pixels < 16 || pixels > 1024) {
    std::fprintf(stderr, "usage: %s OUT.png [PIXELS, 16 to 1024]\n", argv[0]);
    return 2;
  }
  const Image icon = ProceduralArt::MakeSprite("rainbowheart", pixels);
  if (!PngWriter::Write(argv[1], icon)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
