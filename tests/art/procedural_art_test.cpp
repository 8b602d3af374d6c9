/*
 * Tests the painted sprites by measuring their pixels, and can write two pictures for judging them
 * by eye. The measuring helpers reduce an image to a count of opaque pixels, a mean colour or a
 * silhouette comparison, and the tests set limits on those numbers instead of comparing with
 * stored pictures. ContactSheet and BoardMockup compose finished sprites onto opaque backgrounds.
 * Sprites are painted for a cell size in pixels, and each recipe gives its width and height in
 * cells.
 */
#include "art/procedural_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "art/chip_art.h"
#include "art/png_writer.h"

namespace {

// Side of a board cell in pixels for most tests here; the mockup's positions are multiples of it.
constexpr int kCell = 96;

// Lays every sprite out on a dark board-coloured sheet, row by row.
Image ContactSheet(const std::map<std::string, Image>& sprites, int sheetWidth) {
  const int gap = 12;
  // Points into the caller's map instead of copying the image, so the map must outlive the layout.
  struct Placed {
    const Image* image;
    int x, y;
  };
  std::vector<Placed> placed;
  int x = gap, y = gap, rowHeight = 0;
  for (const std::string& name : ProceduralArt::AllSpriteNames()) {
    const Image& img = sprites.at(name);
    // Starts a new row when the sprite and its gap no longer fit. With a 1400-pixel sheet and
    // sprites 96 wide, x grows by 108 from 12, so twelve fit in a row. The test x > gap keeps a
    // very wide sprite from leaving an empty row before it. The copy below does not clip, so
    // sheetWidth must have room for the widest sprite.
    if (x + img.width + gap > sheetWidth && x > gap) {
      x = gap;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    placed.push_back({&img, x, y});
    x += img.width + gap;
    rowHeight = std::max(rowHeight, img.height);
  }
  // The height is known only after placing everything; the last row has not been added to y yet,
  // hence rowHeight here.
  Image sheet(sheetWidth, y + rowHeight + gap);
  for (int py = 0; py < sheet.height; ++py)
    for (int px = 0; px < sheet.width; ++px) {
      std::uint8_t* d = sheet.At(px, py);
      d[0] = 34, d[1] = 30, d[2] = 64, d[3] = 255;
    }
  for (const Placed& p : placed)
    for (int py = 0; py < p.image->height; ++py)
      for (int px = 0; px < p.image->width; ++px) {
        const std::uint8_t* s = p.image->At(px, py);
        std::uint8_t* d = sheet.At(p.x + px, p.y + py);
        // Blends by the sprite's alpha: 200 at alpha 128 over 34 gives (200 * 128 + 34 * 127) /
        // 255 = 117. The sheet's own alpha stays 255, which this formula takes for granted.
        for (int k = 0; k < 3; ++k)
          d[k] = static_cast<std::uint8_t>((s[k] * s[3] + d[k] * (255 - s[3])) / 255);
      }
  return sheet;
}

// Blends src over dst with its top-left corner at (x0, y0). Only colour is written, so dst must
// already be opaque.
void Blit(Image& dst, const Image& src, int x0, int y0) {
  for (int py = 0; py < src.height; ++py)
    for (int px = 0; px < src.width; ++px) {
      int x = x0 + px, y = y0 + py;
      // Parts that hang over the border are cut off, so a piece may start at a negative position
      // or reach past the far side.
      if (x < 0 || y < 0 || x >= dst.width || y >= dst.height) continue;
      const std::uint8_t* s = src.At(px, py);
      std::uint8_t* d = dst.At(x, y);
      for (int k = 0; k < 3; ++k)
        d[k] = static_cast<std::uint8_t>((s[k] * s[3] + d[k] * (255 - s[3])) / 255);
    }
}

// A made-up board with every kind of piece, to judge how they read together.
Image BoardMockup(const std::map<std::string, Image>& s) {
  const int n = 8;
  Image board(n * kCell, n * kCell);
  for (int i = 0; i < board.width * board.height; ++i) {
    std::uint8_t* d = &board.pixels[static_cast<size_t>(i) * 4];
    d[0] = 24, d[1] = 20, d[2] = 46, d[3] = 255;
  }
  // One character a cell, top row first. The capitals R, G, B, Y, P and O are plain chips, j and J
  // are jelly under a chip, and the rest are handled in the switch below.
  const char* layout[n] = {"RGBYPOBR", "GjJYPbOR", "BYsRWPGB", "YPRGBKYO",
                           "PO1cG2xR", "OR3GhBYP", "RlBYPGdB", "GBTRYPOG"};
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Slots alternate with the parity of x + y, like a chessboard. Later layers cover earlier
      // ones, so the order of the puts in this loop decides what is seen.
      Blit(board, s.at((x + y) % 2 ? "slot_b" : "slot_a"), x * kCell, y * kCell);
      auto put = [&](const char* name) { Blit(board, s.at(name), x * kCell, y * kCell); };
      char k = layout[y][x];
      // Jelly goes down before the chip, which must lie on top of it.
      if (k == 'j' || k == 'J') put(k == 'j' ? "jelly_1" : "jelly_2");
      const char* chips = "RGBYPO";
      // The letter's position here is its index into ChipArt::kColorNames: Y gives 3. A letter not
      // found gives npos, which becomes -1 as an int and fails the range check below, so no chip
      // is drawn.
      int colour = static_cast<int>(std::string(chips).find(k));
      // These letters say what lies under or over the chip but not its colour, so one is derived
      // from the cell: K at x = 5, y = 3 gives (5 + 6) % 6 = 5.
      if (k == 'j' || k == 'J' || k == 'K') colour = (x + 2 * y) % 6;
      if (colour >= 0 && colour < 6)
        put(("chip_" + std::string(ChipArt::kColorNames[colour])).c_str());
      // Drawn after the chip, so the branch of a K cell covers it. The other letters here have no
      // chip beneath them.
      switch (k) {
        case 'b':
          put("bomb_Blue");
          break;
        case 'c':
          put("crossbomb_Purple");
          break;
        case 'x':
          put("colorbomb_Green");
          break;
        case 'h':
          put("rainbowheart");
          break;
        case 'l':
          put("ladybird");
          break;
        case 'd':
          put("colorbomb");
          break;
        case 's':
          put("stone");
          break;
        // Two sprites share this cell, the collector over the drop.
        case 'T':
          put("sugar_drop");
          put("sugar_collector");
          break;
        case 'W':
          put("weed");
          break;
        case '1':
          put("block_1");
          break;
        case '2':
          put("block_2");
          break;
        case '3':
          put("block_3");
          break;
        case 'K':
          put("branch");
          break;
      }
      if (y == 0) put("generator");
    }
  const Image& wh = s.at("wall_h");
  // Centres the wall on the line between rows 5 and 6, at 6 * 96 = 576: a wall 20 pixels high
  // would start at 566. The upright wall below is centred the same way between columns 5 and 6.
  for (int x = 2; x < 5; ++x) Blit(board, wh, x * kCell, 6 * kCell - wh.height / 2);
  const Image& wv = s.at("wall_v");
  for (int y = 1; y < 3; ++y) Blit(board, wv, 6 * kCell - wv.width / 2, y * kCell);
  return board;
}

// Every sprite the game's screens, board and effects ask for.
const char* const kRequiredSprites[] = {"chip_Red",
                                        "chip_Green",
                                        "chip_Blue",
                                        "chip_Yellow",
                                        "chip_Purple",
                                        "chip_Orange",
                                        "bomb_Red",
                                        "bomb_Orange",
                                        "crossbomb_Blue",
                                        "crossbomb_Yellow",
                                        "colorbomb",
                                        "colorbomb_Purple",
                                        "rainbowheart",
                                        "ladybird",
                                        "stone",
                                        "sugar_drop",
                                        "slot",
                                        "slot_a",
                                        "slot_b",
                                        "wall_h",
                                        "wall_v",
                                        "generator",
                                        "sugar_collector",
                                        "teleport_in",
                                        "teleport_out",
                                        "block_1",
                                        "block_2",
                                        "block_3",
                                        "branch",
                                        "weed",
                                        "jelly_1",
                                        "jelly_2",
                                        "panel",
                                        "button",
                                        "button_pressed",
                                        "star_on",
                                        "star_off",
                                        "lock",
                                        "map_button",
                                        "score_bar",
                                        "score_bar_fill",
                                        "life",
                                        "seed",
                                        "particle",
                                        "lightning",
                                        "map_background",
                                        "item_spoon",
                                        "item_finger",
                                        "item_hand",
                                        "item_shaker",
                                        "item_move",
                                        "item_time",
                                        "music_on",
                                        "music_off"};

// Counts pixels more than half opaque. Alpha is the fourth byte of each pixel, hence the start at
// 3 and the step of 4.
int OpaqueCount(const Image& img) {
  int n = 0;
  for (int i = 3; i < static_cast<int>(img.pixels.size()); i += 4)
    n += img.pixels[static_cast<size_t>(i)] > 128;
  return n;
}

TEST(ProceduralArtTest, EverySpriteIsPaintedAtItsSize) {
  std::vector<std::string> names = ProceduralArt::AllSpriteNames();
  std::set<std::string> unique(names.begin(), names.end());
  // A set drops repeats, so equal sizes prove that each name is listed once. This matters because
  // the sprites are kept in a map by name, where a repeat would vanish unnoticed.
  EXPECT_EQ(unique.size(), names.size()) << "a sprite name is listed twice";
  for (const char* name : kRequiredSprites) EXPECT_TRUE(unique.count(name)) << name;
  // Two sizes, so that a recipe which only works at one scale is caught.
  for (int cell : {32, kCell}) {
    auto sprites = ProceduralArt::MakeSprites(cell);
    ASSERT_EQ(sprites.size(), names.size());
    for (const ProceduralArt::SpriteRecipe& r : ProceduralArt::Recipes()) {
      SCOPED_TRACE(r.name + " at " + std::to_string(cell));
      const Image& img = sprites.at(r.name);
      // Sizes are rounded to the nearest pixel but never below 1: 0.2 cells at 32 is 6.4, so 6
      // pixels, and a very thin sprite still gets one.
      EXPECT_EQ(img.width, std::max(1, static_cast<int>(std::lround(r.widthCells * cell))));
      EXPECT_EQ(img.height, std::max(1, static_cast<int>(std::lround(r.heightCells * cell))));
      EXPECT_EQ(img.pixels.size(), static_cast<size_t>(img.width) * img.height * 4);
      // More than a fortieth of the area must be opaque: for a 96 x 96 sprite that is over 230 of
      // 9216 pixels. The limit is low so that thin or faint sprites pass.
      EXPECT_GT(OpaqueCount(img), img.width * img.height / 40) << "almost nothing painted";
      // Painting one sprite alone must give the same bytes as painting it within the whole set, so
      // no recipe may depend on what was painted before it.
      EXPECT_EQ(img, ProceduralArt::MakeSprite(r.name, cell)) << "not deterministic";
    }
  }
  // An unknown name or a cell of 0 gives an empty image, not an error.
  EXPECT_TRUE(ProceduralArt::MakeSprite("chip_Pink", kCell).empty());
  EXPECT_TRUE(ProceduralArt::MakeSprite("chip_Red", 0).empty());
}

// Channels from 0 to 1, unlike the 0 to 255 of the image bytes.
struct Rgb3 {
  double r = 0, g = 0, b = 0;
};

// The average colour of the visible pixels, weighted by their alpha.
Rgb3 MeanColour(const Image& img) {
  Rgb3 sum;
  double weight = 0;
  for (size_t i = 0; i < img.pixels.size(); i += 4) {
    // Weighting keeps clear pixels, whatever colour they store, out of the mean, and a half-clear
    // edge pixel counts half. At least one pixel must be visible, or the weight divided by below
    // is 0.
    double a = img.pixels[i + 3] / 255.0;
    sum.r += img.pixels[i] * a, sum.g += img.pixels[i + 1] * a, sum.b += img.pixels[i + 2] * a;
    weight += a;
  }
  return {sum.r / weight / 255, sum.g / weight / 255, sum.b / weight / 255};
}

// Of the pixels that either silhouette covers, the fraction only one covers.
double SilhouetteDifference(const Image& a, const Image& b) {
  int either = 0, one = 0;
  // One index serves both images, so they must have the same size.
  for (size_t i = 3; i < a.pixels.size(); i += 4) {
    bool inA = a.pixels[i] > 128, inB = b.pixels[i] > 128;
    either += inA || inB;
    one += inA != inB;
  }
  // 0 means equal outlines and 1 means no overlap: with 5000 pixels covered by either and 600 by
  // only one, the result is 0.12. At least one image must have an opaque pixel.
  return static_cast<double>(one) / either;
}

TEST(ProceduralArtTest, SixChipsDifferInColourAndInShape) {
  std::vector<Image> chips;
  for (std::string_view colour : ChipArt::kColorNames)
    chips.push_back(ProceduralArt::MakeSprite("chip_" + std::string(colour), kCell));
  // j starts after i, so each pair is compared once and no chip with itself.
  for (size_t i = 0; i < chips.size(); ++i)
    for (size_t j = i + 1; j < chips.size(); ++j) {
      SCOPED_TRACE(std::string(ChipArt::kColorNames[i]) + " vs " +
                   std::string(ChipArt::kColorNames[j]));
      Rgb3 a = MeanColour(chips[i]), b = MeanColour(chips[j]);
      double dist = std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                              (a.b - b.b) * (a.b - b.b));
      // Distance between mean colours, where black to white would be about 1.73. Both limits must
      // hold, so chips can be told apart by shape even without seeing colour.
      EXPECT_GT(dist, 0.15);
      EXPECT_GT(SilhouetteDifference(chips[i], chips[j]), 0.12);
    }
}

TEST(ProceduralArtTest, PowerUpsKeepTheirChipsColourAndShape) {
  for (std::string_view colour : ChipArt::kColorNames) {
    std::string c(colour);
    Image chip = ProceduralArt::MakeSprite("chip_" + c, kCell);
    Rgb3 base = MeanColour(chip);
    for (const char* kind : {"bomb_", "crossbomb_", "colorbomb_"}) {
      SCOPED_TRACE(kind + c);
      Image p = ProceduralArt::MakeSprite(kind + c, kCell);
      EXPECT_NE(p, chip) << "no emblem";
      // The same 0.12 that separates two different chips, used here as an upper limit: a power-up
      // must be closer to its own chip than any two chips are to each other.
      EXPECT_LT(SilhouetteDifference(p, chip), 0.12) << "lost the chip's silhouette";
      // The emblem covers part of the chip, so only the hue's direction is compared.
      Rgb3 m = MeanColour(p);
      // The cosine of the angle between the two colours, 1 when they point the same way.
      // Brightness cancels out: (0.8, 0.2, 0.2) against (0.4, 0.1, 0.1) still gives 1.
      double dot = m.r * base.r + m.g * base.g + m.b * base.b;
      double na = std::sqrt(m.r * m.r + m.g * m.g + m.b * m.b),
             nb = std::sqrt(base.r * base.r + base.g * base.g + base.b * base.b);
      EXPECT_GT(dot / (na * nb), 0.9);
    }
  }
}

TEST(ProceduralArtTest, MapBackgroundRepeatsSeamlesslyDownward) {
  Image map = ProceduralArt::MakeSprite("map_background", kCell);
  ASSERT_FALSE(map.empty());
  // The bottom row must run on into the top row as smoothly as any two
  // neighbouring rows inside the picture.
  auto rowStep = [&](int y0, int y1) {
    double sum = 0;
    for (int x = 0; x < map.width; ++x)
      for (int k = 0; k < 3; ++k) sum += std::abs(map.At(x, y0)[k] - map.At(x, y1)[k]);
    return sum / (map.width * 3);
  };
  double worstInside = 0;
  for (int y = 1; y < map.height; ++y) worstInside = std::max(worstInside, rowStep(y - 1, y));
  EXPECT_LE(rowStep(map.height - 1, 0), worstInside);
  // A fixed limit as well, since one harsh step inside the picture would raise worstInside and let
  // a visible seam through.
  EXPECT_LT(rowStep(map.height - 1, 0), 3.0);
  // Every pixel must be opaque, or whatever lies behind the map would show through.
  for (int i = 3; i < static_cast<int>(map.pixels.size()); i += 4)
    ASSERT_EQ(map.pixels[static_cast<size_t>(i)], 255);
}

TEST(ProceduralArtTest, AlternateSlotShadesAndPressedButtonDiffer) {
  EXPECT_NE(ProceduralArt::MakeSprite("slot_a", kCell), ProceduralArt::MakeSprite("slot_b", kCell));
  EXPECT_NE(ProceduralArt::MakeSprite("button", kCell),
            ProceduralArt::MakeSprite("button_pressed", kCell));
  EXPECT_NE(ProceduralArt::MakeSprite("star_on", kCell),
            ProceduralArt::MakeSprite("star_off", kCell));
  Image h = ProceduralArt::MakeSprite("wall_h", kCell),
        v = ProceduralArt::MakeSprite("wall_v", kCell);
  // Guards against the two walls being swapped: the horizontal one must be wider than high, the
  // upright one higher than wide.
  EXPECT_GT(h.width, h.height);
  EXPECT_GT(v.height, v.width);
}

TEST(ProceduralArtTest, ContactSheetOfAllSprites) {
  auto sprites = ProceduralArt::MakeSprites(kCell);
  Image sheet = ContactSheet(sprites, 1400);
  EXPECT_FALSE(sheet.empty());
  // Files are written, and the board mockup built, only when this variable names a folder, which
  // must already exist. Without it the test only checks that the sheet can be put together.
  if (const char* dir = std::getenv("SUGAR_ART_DIR")) {
    std::string path = std::string(dir) + "/sprites.png";
    EXPECT_TRUE(PngWriter::Write(path, sheet)) << path;
    EXPECT_TRUE(PngWriter::Write(std::string(dir) + "/board.png", BoardMockup(sprites)));
  }
}

}  // namespace
