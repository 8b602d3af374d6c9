#include "art/sprite_pictures.h"

#include <algorithm>
#include <cmath>

#include "art/procedural_art.h"

namespace SpritePictures {

SpritePainter Painter(int screenHeight) {
  // By default about the size of a board cell on a portrait screen of this
  // height, so a chip is rarely shown larger than it was painted.
  const int cell = std::clamp(screenHeight / 12, 48, 256);
  return [cell](std::string_view name, int pixelsHigh) {
    int size = cell;
    if (pixelsHigh > 0)
      for (const ProceduralArt::SpriteRecipe& recipe : ProceduralArt::Recipes())
        if (recipe.name == name)
          size = std::max(1, static_cast<int>(std::lround(pixelsHigh / recipe.heightCells)));
    Image image = ProceduralArt::MakeSprite(name, size);
    return SpritePicture{image.width, image.height, std::move(image.pixels)};
  };
}

}  // namespace SpritePictures
