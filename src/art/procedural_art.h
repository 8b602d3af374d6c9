#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "art/image.h"
#include "art/painter.h"

// Every sprite of the game, painted by code at start-up. Sizes follow the
// board's cell size in pixels, so one number scales the whole look.
namespace ProceduralArt {

// One sprite: its name, its size in cells and the code that paints it.
struct SpriteRecipe {
  std::string name;
  float widthCells = 1;
  float heightCells = 1;
  std::function<void(Painter&, float cell)> draw;
};

// The single list of sprites, in a stable order.
const std::vector<SpriteRecipe>& Recipes();
// The names of all sprites, in the order of Recipes().
std::vector<std::string> AllSpriteNames();
// Paints one sprite for cells of `cellPixels`; an empty image for an unknown name.
Image MakeSprite(std::string_view name, int cellPixels);
// Paints every sprite.
std::map<std::string, Image> MakeSprites(int cellPixels);

}  // namespace ProceduralArt
