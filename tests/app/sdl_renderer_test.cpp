#include "platform/sdl/sdl_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/sdl_span_picture.h"
#include "software_canvas.h"

namespace {

enum class Seen { Background, Red, Blue, Green, Grey };

Seen Classify(SDL_Color c) {
  if (c.r > 200 && c.g < 60 && c.b < 60) return Seen::Red;
  if (c.b > 200 && c.r < 60 && c.g < 60) return Seen::Blue;
  if (c.g > 200 && c.r < 60 && c.b < 60) return Seen::Green;
  if (c.r < 20 && c.g < 20 && c.b < 20) return Seen::Background;
  return Seen::Grey;
}

class SdlRendererTest : public ::testing::Test {
 protected:
  SoftwareCanvas canvas{100, 100};
  Seen At(int x, int y) { return Classify(canvas.At(x, y)); }
};

struct QuadCase {
  const char* what;
  float rotation;
  bool flipX;
  Vector2 redAt, blueAt, outside;
};

// A 40 x 20 rectangle centred at (50, 50), left half red and right half blue.
TEST_F(SdlRendererTest, PlacesTurnsAndMirrorsPictures) {
  const QuadCase cases[] = {
      {"upright", 0, false, {35, 50}, {65, 50}, {50, 65}},
      {"mirrored", 0, true, {65, 50}, {35, 50}, {50, 65}},
      {"turned a quarter counter-clockwise", 90, false, {50, 35}, {50, 65}, {65, 50}},
      {"turned half way", 180, false, {65, 50}, {35, 50}, {50, 35}},
  };
  for (const QuadCase& c : cases) {
    DrawItem item = SpriteItem("halves", {50, 50}, {40, 20});
    item.rotation = c.rotation;
    item.flipX = c.flipX;
    canvas.Draw({item});
    EXPECT_EQ(At(c.redAt.x, c.redAt.y), Seen::Red) << c.what;
    EXPECT_EQ(At(c.blueAt.x, c.blueAt.y), Seen::Blue) << c.what;
    EXPECT_EQ(At(c.outside.x, c.outside.y), Seen::Background) << c.what;
  }
}

// A board's chip half way through its top edge shows only its part inside the
// frame; the next item, unclipped, draws whole again.
TEST_F(SdlRendererTest, ShowsAClippedItemOnlyInsideItsClip) {
  DrawItem chip = SpriteItem("red", {50, 60}, {40, 40});
  chip.clipped = true;
  chip.clip = {20, 20, 60, 50};  // up to y = 70
  DrawItem line;
  line.kind = DrawItem::Kind::Line;
  line.color = Color{0, 1, 0, 1};
  line.EditLine() = {{{5, 90}, {95, 90}}, 6, 6, Color{0, 1, 0, 1}};
  canvas.Draw({chip, line});
  EXPECT_EQ(At(50, 60), Seen::Red) << "inside the clip";
  EXPECT_EQ(At(50, 75), Seen::Background) << "above the clip's top edge";
  EXPECT_EQ(At(50, 90), Seen::Green) << "an unclipped item after it";
  EXPECT_EQ(At(5, 90), Seen::Green);
}

TEST_F(SdlRendererTest, CountsYUpFromTheBottomAndHonoursThePivot) {
  DrawItem item = SpriteItem("red", {10, 10}, {10, 10});
  item.pivot = {0, 0};
  canvas.Draw({item});
  EXPECT_EQ(At(15, 15), Seen::Red) << "the rectangle grows up and right from its pivot";
  EXPECT_EQ(At(15, 5), Seen::Background);
  EXPECT_EQ(At(15, 85), Seen::Background) << "y is counted from the bottom";
}

TEST_F(SdlRendererTest, TintsPicturesAndFillsPlainRectangles) {
  DrawItem tinted = SpriteItem("white", {25, 50}, {20, 20});
  tinted.color = {0, 1, 0, 1};
  DrawItem plain = SpriteItem("", {75, 50}, {20, 20});
  plain.color = {0, 0, 1, 1};
  DrawItem faint = SpriteItem("white", {50, 20}, {20, 20});
  faint.color = {1, 1, 1, 0.5f};
  canvas.Draw({tinted, plain, faint});
  EXPECT_EQ(At(25, 50), Seen::Green);
  EXPECT_EQ(At(75, 50), Seen::Blue);
  const SDL_Color half = canvas.At(50, 20);
  EXPECT_NEAR(half.r, 128, 6) << "half transparent white over black";
}

TEST_F(SdlRendererTest, DrawsNothingForASpriteTheContentLacks) {
  canvas.Draw({SpriteItem("no such sprite", {50, 50}, {40, 40})});
  EXPECT_EQ(At(50, 50), Seen::Background);
}

TEST_F(SdlRendererTest, ClearsToTheCameraBackgroundAndDrawsLaterItemsOnTop) {
  DrawItem clear;
  clear.kind = DrawItem::Kind::Clear;
  clear.color = {0, 0, 1, 1};
  canvas.Draw(
      {SpriteItem("red", {50, 50}, {20, 20}), clear, SpriteItem("red", {80, 80}, {10, 10})});
  EXPECT_EQ(At(50, 50), Seen::Blue) << "a clear covers what came before it";
  EXPECT_EQ(At(5, 5), Seen::Blue);
  EXPECT_EQ(At(80, 80), Seen::Red);
}

TEST_F(SdlRendererTest, DrawsLinesWithTheirWidthsAndColours) {
  DrawItem line;
  line.kind = DrawItem::Kind::Line;
  line.color = {1, 0, 0, 1};
  line.EditLine() = {{{10, 50}, {50, 50}, {50, 90}}, 8, 8, {0, 0, 1, 1}};
  canvas.Draw({line});
  EXPECT_EQ(At(12, 50), Seen::Red) << "the first colour at the start";
  EXPECT_EQ(At(50, 88), Seen::Blue) << "the last colour at the end";
  EXPECT_EQ(At(30, 58), Seen::Background) << "no wider than its width";
  EXPECT_EQ(At(80, 50), Seen::Background);
}

// Where the lit pixels of a text are, as the share in the left and upper halves.
struct Spread {
  int lit = 0, left = 0, upper = 0;
};

// Interface text of `fontSize` pixels in the rectangle of `size` centred at `position`.
DrawItem TextItem(const char* words, float fontSize, Vector2 position, Vector2 size) {
  DrawItem text;
  text.kind = DrawItem::Kind::UIText;
  text.EditLabel().text = words;
  text.EditLabel().fontSize = fontSize;
  text.position = position;
  text.size = size;
  return text;
}

class SdlTextTest : public SdlRendererTest {
 protected:
  Spread Text(TextAnchor anchor) {
    DrawItem text = TextItem("Ab", 20, {50, 50}, {90, 90});
    text.EditLabel().anchor = anchor;
    canvas.Draw({text});
    Spread s;
    for (int x = 0; x < 100; ++x)
      for (int y = 0; y < 100; ++y)
        if (canvas.At(x, y).r > 128) {
          ++s.lit;
          s.left += x < 50;
          s.upper += y >= 50;
        }
    return s;
  }
};

TEST_F(SdlTextTest, SitsWhereItsAnchorSaysInsideItsRectangle) {
  const Spread upperLeft = Text(TextAnchor::UpperLeft);
  const Spread lowerRight = Text(TextAnchor::LowerRight);
  ASSERT_GT(upperLeft.lit, 20) << "the text is drawn";
  EXPECT_EQ(upperLeft.left, upperLeft.lit);
  EXPECT_EQ(upperLeft.upper, upperLeft.lit);
  EXPECT_EQ(lowerRight.left, 0);
  EXPECT_EQ(lowerRight.upper, 0);
  EXPECT_NEAR(upperLeft.lit, lowerRight.lit, upperLeft.lit / 10) << "the same text, moved";
}

// A small board: a background, pictures (one turned), a line and a text.
std::vector<DrawItem> Board() {
  DrawItem clear;
  clear.kind = DrawItem::Kind::Clear;
  clear.color = {0.1f, 0.1f, 0.2f, 1};
  std::vector<DrawItem> items{clear};
  for (int i = 0; i < 6; ++i)
    items.push_back(SpriteItem(i % 2 ? "red" : "halves", {30.f + 28 * i, 40}, {24, 24}));
  DrawItem turned = SpriteItem("halves", {100, 120}, {50, 20});
  turned.rotation = 30;
  items.push_back(turned);
  DrawItem line;
  line.kind = DrawItem::Kind::Line;
  line.color = {0, 1, 0, 1};
  line.EditLine() = {{{20, 170}, {90, 150}, {160, 175}}, 6, 6, {0, 1, 0, 1}};
  items.push_back(line);
  items.push_back(TextItem("Moves 20", 18, {100, 90}, {120, 24}));
  return items;
}

struct ChangeCase {
  const char* what;
  void (*change)(std::vector<DrawItem>&);
};

// Repainting only what changed over the last picture gives the very picture a
// whole redraw gives.
TEST(SdlRendererChanges, RepaintingTheChangesGivesTheWholePicture) {
  const ChangeCase cases[] = {
      {"nothing", [](std::vector<DrawItem>&) {}},
      {"a picture moves",
       [](std::vector<DrawItem>& b) {
         b[2].position = b[2].position + Vector2{5, 9};
       }},
      {"a picture flashes",
       [](std::vector<DrawItem>& b) {
         b[3].color = {1, 1, 1, 0.4f};
       }},
      {"a turned picture turns on", [](std::vector<DrawItem>& b) { b[7].rotation = 75; }},
      {"a picture goes", [](std::vector<DrawItem>& b) { b.erase(b.begin() + 4); }},
      {"a picture comes",
       [](std::vector<DrawItem>& b) {
         b.insert(b.begin() + 5, SpriteItem("red", {60, 60}, {30, 30}));
       }},
      {"the text changes",
       [](std::vector<DrawItem>& b) { b[9].EditLabel().text = "Moves 19 left"; }},
      {"the line bends",
       [](std::vector<DrawItem>& b) {
         b[8].EditLine().points[1] = {90, 120};
       }},
      {"the background changes",
       [](std::vector<DrawItem>& b) {
         b[0].color = {0.3f, 0, 0, 1};
       }},
      {"most of the screen changes",
       [](std::vector<DrawItem>& b) {
         b.push_back(SpriteItem("white", {100, 100}, {190, 190}));
       }},
  };
  for (const ChangeCase& c : cases) {
    const std::vector<DrawItem> before = Board();
    std::vector<DrawItem> after = before;
    c.change(after);
    SoftwareCanvas changed{200, 200};
    changed.Draw(before);
    changed.DrawChanges(before, after);
    SoftwareCanvas whole{200, 200};
    whole.Draw(after);
    EXPECT_TRUE(changed.pixels() == whole.pixels()) << c.what;
  }
}

// A backdrop a little larger than the screen, as the board's is, with a
// small picture that flashes over it.
std::vector<DrawItem> Backdrop(float flash, const char* chipSprite = "red") {
  DrawItem backdrop = SpriteItem("halves", {100, 100}, {230, 226});
  backdrop.color = {1, 1, 1, 0.8f};
  DrawItem chip = SpriteItem(chipSprite, {60, 60}, {30, 30});
  chip.color = {1, 1, 1, flash};
  return {backdrop, chip};
}

// A picture reaching past the screen's edge is kept scaled after a few frames;
// the kept copy shows exactly what SDL's own scaling showed, tint included.
TEST(SdlRendererScaledCopies, AKeptScaledPictureLooksLikeTheScaledOne) {
  SoftwareCanvas canvas{200, 200};
  canvas.Draw(Backdrop(1));
  const std::vector<Uint8> scaledBySdl = canvas.pixels();
  for (int frame = 0; frame < 16; ++frame) canvas.Draw(Backdrop(1));
  EXPECT_EQ(canvas.renderer().scaledCopies().count(), 2u)
      << "the backdrop and the chip, both scaled";
  EXPECT_TRUE(canvas.pixels() == scaledBySdl);
  SoftwareCanvas other{200, 200};
  other.Draw({Backdrop(1)[0]});
  EXPECT_FALSE(canvas.pixels() == other.pixels()) << "the chip is drawn over it";
}

// A small picture's kept copy, untinted, is copied straight onto the window
// run by run: a chip with a soft edge over a tinted backdrop looks as it does
// copied by SDL, whole, and cut by a repaint's edge.
TEST(SdlRendererScaledCopies, AKeptCopyDrawnRunByRunLooksLikeSdlsCopyOfIt) {
  for (const float flash : {1.f, 0.6f}) {
    SoftwareCanvas straight{200, 200};
    SoftwareCanvas bySdl{200, 200};
    bySdl.renderer().DrawStraightOnto(nullptr);
    for (int frame = 0; frame < 16; ++frame) {
      straight.Draw(Backdrop(flash, "disc"));
      bySdl.Draw(Backdrop(flash, "disc"));
    }
    EXPECT_TRUE(straight.pixels() == bySdl.pixels()) << "whole, at " << flash;
    std::vector<DrawItem> moved = Backdrop(flash, "disc");
    moved.push_back(SpriteItem("red", {72, 72}, {10, 10}));
    straight.DrawChanges(Backdrop(flash, "disc"), moved);
    bySdl.DrawChanges(Backdrop(flash, "disc"), moved);
    EXPECT_TRUE(straight.pixels() == bySdl.pixels()) << "cut, at " << flash;
  }
}

// Copying runs gives what SDL's software copy gives onto a window's pixels:
// every alpha, any colours, at the edge of the surface and inside a clip.
TEST(SdlSpanPicture, BlendsAsSdlDoesWhereverItIsCut) {
  constexpr int kSide = 64;
  std::vector<Uint32> picture(kSide * kSide);
  for (int i = 0; i < kSide * kSide; ++i) {
    const Uint32 alpha = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : static_cast<Uint32>(i * 7) % 256;
    picture[i] = alpha << 24 | static_cast<Uint32>(i * 2654435761u) >> 8;
  }
  struct Case {
    const char* what;
    SDL_Point at;
    SDL_Rect clip;
  };
  const Case cases[] = {{"inside", {20, 30}, {0, 0, 100, 100}},
                        {"past the edges", {-20, 60}, {0, 0, 100, 100}},
                        {"cut by a clip", {10, 10}, {30, 25, 21, 40}}};
  for (const Case& c : cases) {
    SDL_Surface* byRuns = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGB888);
    for (int i = 0; i < 100 * 100; ++i)
      static_cast<Uint32*>(byRuns->pixels)[i] = static_cast<Uint32*>(bySdl->pixels)[i] =
          static_cast<Uint32>(i) * 40503u & 0xffffffu;
    ASSERT_TRUE(SdlSpanPicture::CanDrawOnto(byRuns)) << "the straight copy serves on this SDL";
    SdlSpanPicture(picture.data(), kSide, kSide, kSide * 4).DrawOnto(byRuns, c.at, c.clip);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, picture.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, &c.clip);
    const SDL_Rect to{c.at.x, c.at.y, kSide, kSide};
    SDL_RenderCopy(renderer, texture, nullptr, &to);
    SDL_RenderFlush(renderer);
    int differing = 0;
    for (int i = 0; i < 100 * 100; ++i)
      differing +=
          ((static_cast<Uint32*>(byRuns->pixels)[i] ^ static_cast<Uint32*>(bySdl->pixels)[i]) &
           0xffffffu) != 0;
    EXPECT_EQ(differing, 0) << c.what;
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(byRuns);
    SDL_FreeSurface(bySdl);
  }
}

// Repainting a flashing picture over a kept backdrop, frame after frame, gives
// the whole picture; and the rectangles returned, the only pixels sent to the
// window, hold every pixel that changed.
TEST(SdlRendererChanges, RepaintsAndReportsEveryChangedPixelOverAKeptBackdrop) {
  SoftwareCanvas changed{200, 200};
  changed.Draw(Backdrop(1));
  std::vector<Uint8> before = changed.pixels();
  for (int frame = 1; frame < 12; ++frame) {
    const float flash = frame % 2 ? 0.3f : 1.f;
    const std::vector<SDL_Rect> rects =
        changed.DrawChanges(Backdrop(frame % 2 ? 1.f : 0.3f), Backdrop(flash));
    SoftwareCanvas whole{200, 200};
    whole.Draw(Backdrop(flash));
    ASSERT_TRUE(changed.pixels() == whole.pixels()) << "frame " << frame;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const size_t at = (static_cast<size_t>(y) * 200 + x) * 4;
        if (std::equal(&before[at], &before[at] + 4, &changed.pixels()[at])) continue;
        const SDL_Point p{x, y};
        EXPECT_TRUE(std::any_of(rects.begin(), rects.end(),
                                [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); }))
            << "frame " << frame << ": the changed pixel " << x << "," << y << " is not sent";
      }
    before = changed.pixels();
  }
}

// Changed pictures that only graze each other are repainted apart, not as the
// rectangle around them all (a hint's chips in an L), and still give the whole
// picture. The squares are copied at their own size, so no clip moves a pixel.
TEST(SdlRendererChanges, PicturesThatGrazeAreRepaintedApart) {
  auto board = [](float alpha) {
    DrawItem clear;
    clear.kind = DrawItem::Kind::Clear;
    clear.color = {0.1f, 0.1f, 0.2f, 1};
    std::vector<DrawItem> items{clear};
    for (Vector2 at : {Vector2{40, 50}, Vector2{40, 150}, Vector2{100, 100}}) {
      items.push_back(SpriteItem("square", at, {64, 64}));
      items.back().color = {1, 1, 1, alpha};
    }
    return items;
  };
  SoftwareCanvas changed{200, 200};
  changed.Draw(board(1));
  const std::vector<SDL_Rect> rects = changed.DrawChanges(board(1), board(0.5f));
  SoftwareCanvas whole{200, 200};
  whole.Draw(board(0.5f));
  EXPECT_TRUE(changed.pixels() == whole.pixels());
  long long area = 0;
  for (const SDL_Rect& r : rects) area += static_cast<long long>(r.w) * r.h;
  EXPECT_EQ(rects.size(), 3u);
  EXPECT_LT(area, 3 * 72 * 72) << "no rectangle spans the empty corner between them";
}

// A board at rest with a flashing hint: after a while the unchanging items
// under the hint are kept as one picture; repaints over it, frame after frame,
// and a change under the hint later, still give the whole picture.
TEST(SdlRendererChanges, RepaintsOverTheStillPartOfASteadyBoardGiveTheWholePicture) {
  auto board = [](int frame, bool moved) {
    std::vector<DrawItem> items = Board();
    if (moved) items[2].position = items[2].position + Vector2{3, 4};
    DrawItem hint = SpriteItem("halves", {120, 60}, {30 + frame % 3 * 2.f, 30});
    items.insert(items.begin() + 9, hint);
    return items;
  };
  SoftwareCanvas changed{200, 200};
  changed.Draw(board(0, false));
  for (int frame = 1; frame < 75; ++frame) {
    const bool moved = frame >= 70;
    changed.DrawChanges(board(frame - 1, frame > 70), board(frame, moved));
    SoftwareCanvas whole{200, 200};
    whole.Draw(board(frame, moved));
    ASSERT_TRUE(changed.pixels() == whole.pixels()) << "frame " << frame;
  }
}

// A board at rest with a hint pulsing through a few sizes: after some cycles
// its sizes are kept scaled, and a still picture of only the part of the
// screen around it is kept; the repaints still give the whole picture, and
// so does a later change outside that part (a counter at the top).
TEST(SdlRendererChanges, APulsingHintIsRepaintedFromKeptCopiesOverAStillPart) {
  auto board = [](int frame, const char* moves) {
    std::vector<DrawItem> items = Board();
    const float grow = static_cast<float>(frame % 6 < 3 ? frame % 6 : 6 - frame % 6) * 2.5f;
    DrawItem hint = SpriteItem("halves", {120, 60}, {30 + grow, 30 + grow});
    hint.color = {1, 1, 1, 0.9f};
    items.insert(items.begin() + 9, hint);
    items.back().EditLabel().text = moves;
    return items;
  };
  SoftwareCanvas changed{200, 200};
  changed.Draw(board(0, "Moves 20"));
  for (int frame = 1; frame < 80; ++frame) {
    const char* moves = frame >= 75 ? "Moves 19" : "Moves 20";
    changed.DrawChanges(board(frame - 1, frame > 75 ? "Moves 19" : "Moves 20"),
                        board(frame, moves));
    SoftwareCanvas whole{200, 200};
    whole.Draw(board(frame, moves));
    ASSERT_TRUE(changed.pixels() == whole.pixels()) << "frame " << frame;
    if (frame == 74) {
      EXPECT_GE(changed.renderer().scaledCopies().count(), 3u) << "the hint's sizes";
      ASSERT_TRUE(changed.renderer().keepsStillPicture());
      const SDL_Rect area = changed.renderer().stillPictureArea();
      EXPECT_LT(area.w * area.h, 200 * 200 / 2) << "only the part around the hint";
    }
  }
  EXPECT_TRUE(changed.renderer().keepsStillPicture()) << "the counter lies above the still part";
}

// A hint that grows past the part of the screen it was seen in when the still
// picture was painted has the still picture painted again around its larger
// size: its repaints lie over the still picture again, and give the whole picture.
TEST(SdlRendererChanges, AHintGrowingPastTheStillPictureHasItPaintedAgainLarger) {
  auto board = [](int frame) {
    std::vector<DrawItem> items = Board();
    const float size = (frame >= 40 ? 60.f : 24.f) + static_cast<float>(frame % 2) * 2;
    items.insert(items.begin() + 9, SpriteItem("halves", {120, 60}, {size, size}));
    return items;
  };
  SoftwareCanvas changed{200, 200};
  changed.Draw(board(0));
  SDL_Rect first{};
  for (int frame = 1; frame < 50; ++frame) {
    changed.DrawChanges(board(frame - 1), board(frame));
    SoftwareCanvas whole{200, 200};
    whole.Draw(board(frame));
    ASSERT_TRUE(changed.pixels() == whole.pixels()) << "frame " << frame;
    if (frame == 39) {
      ASSERT_TRUE(changed.renderer().keepsStillPicture());
      ASSERT_TRUE(changed.renderer().repaintedOverStillPicture());
      first = changed.renderer().stillPictureArea();
    }
  }
  ASSERT_TRUE(changed.renderer().keepsStillPicture());
  const SDL_Rect grown = changed.renderer().stillPictureArea();
  EXPECT_GT(grown.w * grown.h, first.w * first.h);
  EXPECT_TRUE(changed.renderer().repaintedOverStillPicture());
}

}  // namespace

// A scaled picture crossed by the edge of a repaint (a map button beside a
// changing glow) shows no seam: its pixels on both sides of the edge are the
// ones a whole redraw gives, wherever it falls between pixels.
TEST(SdlRendererChanges, APictureScaledAcrossARepaintShowsNoSeam) {
  for (float dx : {0.f, 0.3f, 0.5f, 0.7f}) {
    std::vector<DrawItem> before = {SpriteItem("white", {100, 100}, {200, 200}),
                                    SpriteItem("red", {112 + dx, 88}, {10, 10}),
                                    SpriteItem("halves", {100.4f + dx, 100.6f}, {45.3f, 23.7f})};
    std::vector<DrawItem> after = before;
    after[1].color = {1, 1, 1, 0.5f};
    SoftwareCanvas changed{200, 200};
    changed.Draw(before);
    changed.DrawChanges(before, after);
    SoftwareCanvas whole{200, 200};
    whole.Draw(after);
    EXPECT_TRUE(changed.pixels() == whole.pixels()) << "at " << dx << " of a pixel";
  }
}

// A picture painted sharper while only part of it is repainted (a map button
// beside a pulsing glow) shows whole on the next frame, as the backend draws
// the whole screen when the renderer asks for it.
TEST(SdlRendererChanges, APicturePaintedSharperMidRepaintShowsWholeNextFrame) {
  auto frame = [](int n) {
    DrawItem glow = SpriteItem("red", {90, 90}, {12, 12});
    glow.color = {1, 1, 1, n % 2 ? 0.4f : 0.8f};
    return std::vector<DrawItem>{SpriteItem("white", {100, 100}, {200, 200}),
                                 SpriteItem("checks", {100, 100}, {30, 30}), glow};
  };
  SoftwareCanvas changed{200, 200};
  SoftwareCanvas whole{200, 200};
  std::vector<DrawItem> shown = frame(0);
  changed.Draw(shown);
  whole.Draw(shown);
  for (int n = 1; n <= 16; ++n) {
    const std::vector<DrawItem> next = frame(n);
    if (changed.renderer().wantsWholeRedraw())
      changed.Draw(next);
    else
      changed.DrawChanges(shown, next);
    whole.Draw(next);
    shown = next;
  }
  EXPECT_TRUE(changed.pixels() == whole.pixels());
}
