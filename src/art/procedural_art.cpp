/*
 * Keeps one table of sprite recipes, each a name, a size in cells and a painting function, and
 * turns its entries into images on request. The table is built once, on the first call of
 * Recipes(), and the name list, the lookup by name and the paint-everything call read that same
 * table. To make an image, a recipe's size is converted from cells to pixels, a Painter of that
 * size is created, the recipe draws on it and the picture is taken out. The shapes themselves come
 * from the art namespaces, which are bound here to names, sizes and arguments.
 */
#include "art/procedural_art.h"

#include <algorithm>
#include <cmath>

#include "art/board_art.h"
#include "art/chip_art.h"
#include "art/hud_art.h"
#include "art/item_art.h"
#include "art/map_art.h"
#include "art/map_road.h"
#include "art/obstacle_art.h"
#include "art/powerup_art.h"
#include "art/ui_art.h"

namespace ProceduralArt {

namespace {

using Draw = std::function<void(Painter&, float)>;

// Most sprites fill one cell and only need the painter.
Draw Cell(std::function<void(Painter&)> f) {
  // Adapts a painter-only function to the recipe signature by dropping the cell size. The function
  // is moved into the returned closure, so it lives as long as the recipe does.
  return [f = std::move(f)](Painter& p, float) { f(p); };
}

// The order of the add calls is the order callers see from Recipes() and AllSpriteNames(). Names
// have to be unique: the lookup stops at the first match, and the sprite map keeps the first image
// stored under a name.
std::vector<SpriteRecipe> BuildRecipes() {
  std::vector<SpriteRecipe> r;
  auto add = [&](std::string name, float w, float h, Draw draw) {
    r.push_back({std::move(name), w, h, std::move(draw)});
  };
  for (int i = 0; i < ChipArt::kColorCount; ++i) {
    std::string color(ChipArt::kColorNames[i]);
    // The index is captured by value because the closure runs long after this loop has ended.
    add("chip_" + color, 1, 1, Cell([i](Painter& p) { ChipArt::DrawChip(p, i); }));
  }
  for (int i = 0; i < ChipArt::kColorCount; ++i) {
    std::string color(ChipArt::kColorNames[i]);
    add("bomb_" + color, 1, 1, Cell([i](Painter& p) { PowerupArt::DrawBomb(p, i); }));
    add("crossbomb_" + color, 1, 1, Cell([i](Painter& p) { PowerupArt::DrawCrossBomb(p, i); }));
    add("colorbomb_" + color, 1, 1, Cell([i](Painter& p) { PowerupArt::DrawColorBomb(p, i); }));
  }
  add("colorbomb", 1, 1, Cell([](Painter& p) { PowerupArt::DrawColorBomb(p, -1); }));
  add("rainbowheart", 1, 1, Cell(PowerupArt::DrawRainbowHeart));
  add("ladybird", 1, 1, Cell(PowerupArt::DrawLadybird));

  add("stone", 1, 1, Cell(BoardArt::DrawStone));
  add("sugar_drop", 1, 1, Cell(BoardArt::DrawSugarDrop));
  add("slot", 1, 1, Cell([](Painter& p) { BoardArt::DrawSlot(p, false); }));
  add("slot_a", 1, 1, Cell([](Painter& p) { BoardArt::DrawSlot(p, false); }));
  add("slot_b", 1, 1, Cell([](Painter& p) { BoardArt::DrawSlot(p, true); }));
  // Both walls share one drawing and differ only in the shape of the picture: with 100-pixel cells
  // the painter is 100 by 18 for wall_h and 18 by 100 for wall_v.
  add("wall_h", 1, 0.18f, Cell(BoardArt::DrawWall));
  add("wall_v", 0.18f, 1, Cell(BoardArt::DrawWall));
  add("generator", 1, 1, Cell(BoardArt::DrawGenerator));
  add("sugar_collector", 1, 1, Cell(BoardArt::DrawSugarCollector));
  add("teleport_in", 1, 1, Cell([](Painter& p) { BoardArt::DrawTeleport(p, true); }));
  add("teleport_out", 1, 1, Cell([](Painter& p) { BoardArt::DrawTeleport(p, false); }));

  for (int level = 1; level <= 3; ++level)
    add("block_" + std::to_string(level), 1, 1,
        Cell([level](Painter& p) { ObstacleArt::DrawBlock(p, level); }));
  add("branch", 1, 1, Cell(ObstacleArt::DrawBranch));
  add("weed", 1, 1, Cell(ObstacleArt::DrawWeed));
  add("jelly_1", 1, 1, Cell([](Painter& p) { ObstacleArt::DrawJelly(p, 1); }));
  add("jelly_2", 1, 1, Cell([](Painter& p) { ObstacleArt::DrawJelly(p, 2); }));

  add("panel", 4, 3, Cell(UiArt::DrawPanel));
  add("button", 2.5f, 1, Cell([](Painter& p) { UiArt::DrawButton(p, false); }));
  add("button_pressed", 2.5f, 1, Cell([](Painter& p) { UiArt::DrawButton(p, true); }));
  add("star_on", 1, 1, Cell([](Painter& p) { UiArt::DrawStar(p, true); }));
  add("star_off", 1, 1, Cell([](Painter& p) { UiArt::DrawStar(p, false); }));
  add("lock", 1, 1, Cell(UiArt::DrawLock));
  add("map_button", 1, 1, Cell(UiArt::DrawMapButton));
  add("score_bar", 4, 0.4f, Cell([](Painter& p) { UiArt::DrawScoreBar(p, false); }));
  add("score_bar_fill", 4, 0.4f, Cell([](Painter& p) { UiArt::DrawScoreBar(p, true); }));
  add("life", 1, 1, Cell(UiArt::DrawLife));
  add("seed", 1, 1, Cell(UiArt::DrawSeed));
  add("music_on", 1, 1, Cell([](Painter& p) { UiArt::DrawMusicIcon(p, true); }));
  add("music_off", 1, 1, Cell([](Painter& p) { UiArt::DrawMusicIcon(p, false); }));
  add("hud_plate", 4, 1.2f, Cell(HudArt::DrawHudPlate));
  add("hud_notch", 0.25f, 0.7f, Cell(HudArt::DrawNotch));
  add("round_button", 1, 1, Cell(HudArt::DrawRoundButton));
  add("pause_icon", 1, 1, Cell(HudArt::DrawPauseIcon));
  // Inventory items, by the item names the profile counts.
  add("item_spoon", 1, 1, Cell(ItemArt::DrawSpoon));
  add("item_finger", 1, 1, Cell(ItemArt::DrawFinger));
  add("item_hand", 1, 1, Cell(ItemArt::DrawHand));
  add("item_shaker", 1, 1, Cell(ItemArt::DrawShaker));
  add("item_move", 1, 1, Cell(ItemArt::DrawExtraMoves));
  add("item_time", 1, 1, Cell(ItemArt::DrawExtraTime));
  add("item_bombs", 1, 1, Cell(ItemArt::DrawStartBombs));
  add("item_rainbow", 1, 1, Cell(ItemArt::DrawStartRainbow));
  add("item_ladybird", 1, 1, Cell(PowerupArt::DrawLadybird));
  add("badge", 1, 1, Cell(UiArt::DrawBadge));
  add("booster_slot", 1, 1, Cell(UiArt::DrawBoosterSlot));
  add("particle", 0.5f, 0.5f, Cell(UiArt::DrawParticle));
  add("lightning", 2, 0.5f, Cell(UiArt::DrawLightning));
  // Passed without Cell() because this function takes the cell size as well as the painter.
  add("map_background", 6, 10, MapArt::DrawMapBackground);
  // The level map: a picture per stretch of road, shaped like a map piece.
  // "map_piece_forest" and, for the piece where the road enters it, "map_piece_forest_entry".
  for (int t = 0; t < MapArt::kThemeCount; ++t)
    for (bool entry : {false, true}) {
      const auto theme = static_cast<MapArt::MapTheme>(t);
      // The entry picture comes in from the theme before this one, and the first theme wraps round
      // to the last. Adding the count before the modulo keeps the value from going negative: at t
      // = 0 it gives kThemeCount - 1.
      const auto from = static_cast<MapArt::MapTheme>(
          entry ? (t + MapArt::kThemeCount - 1) % MapArt::kThemeCount : t);
      // Six cells wide, with the height derived from the road piece's own proportions, so a change
      // to those constants reshapes the picture too.
      add("map_piece_" + std::string(MapArt::kThemeNames[t]) + (entry ? "_entry" : ""), 6,
          6 * MapRoad::kPieceHeight / MapRoad::kPieceWidth,
          [theme, from](Painter& p, float cell) { MapArt::DrawMapPiece(p, cell, theme, from); });
    }
  for (int f = 0; f < MapArt::kButtonFaceCount; ++f)
    add("map_button_" + std::string(MapArt::kButtonFaceNames[f]), 1, 1,
        Cell([f](Painter& p) { MapArt::DrawLevelButton(p, f); }));
  add("map_button_locked", 1, 1, Cell(MapArt::DrawLockedLevelButton));
  for (int lit = 1; lit <= 3; ++lit)
    add("map_stars_" + std::to_string(lit), 1.2f, 0.45f,
        Cell([lit](Painter& p) { MapArt::DrawStars(p, lit); }));
  add("map_current", 1, 1, Cell(MapArt::DrawCurrentMarker));
  add("map_sign", 3, 1.6f, Cell(MapArt::DrawSign));
  // Stretched over the whole screen: a small picture of soft shapes is enough.
  add("backdrop", 3, 4, Cell(UiArt::DrawBackdrop));
  return r;
}

// Rounds to the nearest pixel but never below 1, so a thin sprite still gets a picture: 0.18 cells
// at 48 pixels is 8.64 and becomes 9, while at 2 pixels it is 0.36 and becomes 1 instead of 0.
int Pixels(float cells, int cellPixels) {
  return std::max(1, static_cast<int>(std::lround(cells * static_cast<float>(cellPixels))));
}

Image Paint(const SpriteRecipe& recipe, int cellPixels) {
  Painter painter(Pixels(recipe.widthCells, cellPixels), Pixels(recipe.heightCells, cellPixels));
  // The recipe gets the unrounded cell size, since the painter's own size may be a whole sprite of
  // several cells or a fraction of one.
  recipe.draw(painter, static_cast<float>(cellPixels));
  return painter.ToImage();
}

}  // namespace

const std::vector<SpriteRecipe>& Recipes() {
  // A function-local static is initialised on first use, and only once even if threads race for
  // it. The returned reference stays valid until the program shuts down.
  static const std::vector<SpriteRecipe> recipes = BuildRecipes();
  return recipes;
}

std::vector<std::string> AllSpriteNames() {
  std::vector<std::string> names;
  for (const SpriteRecipe& r : Recipes()) names.push_back(r.name);
  return names;
}

// Searches the list in order and paints only the recipe that matches. Nothing is cached, so asking
// twice for a sprite paints it twice.
Image MakeSprite(std::string_view name, int cellPixels) {
  if (cellPixels <= 0) return {};
  for (const SpriteRecipe& r : Recipes())
    if (r.name == name) return Paint(r, cellPixels);
  return {};
}

std::map<std::string, Image> MakeSprites(int cellPixels) {
  std::map<std::string, Image> sprites;
  if (cellPixels <= 0) return sprites;
  // The map is sorted by name, so the recipe order is lost here; use AllSpriteNames() where the
  // order matters.
  for (const SpriteRecipe& r : Recipes()) sprites.emplace(r.name, Paint(r, cellPixels));
  return sprites;
}

}  // namespace ProceduralArt
