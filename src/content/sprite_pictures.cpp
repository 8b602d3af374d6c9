#include "content/sprite_pictures.h"

#include <algorithm>

#include "content/procedural_art.h"

namespace SpritePictures {

SpritePainter Painter(int screenHeight) {
  // About the size of a board cell on a portrait screen of this height, so the
  // chips are neither blurred nor painted bigger than they are ever shown.
  const int cell = std::clamp(screenHeight / 12, 48, 256);
  return [cell](std::string_view name) {
    Image image = ProceduralArt::MakeSprite(name, cell);
    return SpritePicture{image.width, image.height, std::move(image.pixels)};
  };
}

}  // namespace SpritePictures
