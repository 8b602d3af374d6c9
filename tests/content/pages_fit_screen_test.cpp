// Every page as a player sees it at phone and desktop sizes, read from the draw
// list: nothing cut off by the window's edges, the board and the HUD apart,
// popup buttons inside their cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "board/level.h"
#include "content/pages/card_fit.h"
#include "platform/draw_item.h"
#include "platform/engine.h"
#include "platform/frame_output.h"
#include "platform/rect.h"
#include "support/drawn_rects.h"
#include "support/game_fixture.h"

namespace {

struct ScreenSize {
  int width, height;
};
void PrintTo(const ScreenSize& s, std::ostream* out) {
  *out << s.width << "x" << s.height;
}

// What a text covers: its block of lines (a glyph about 0.55 of the line high) placed
// by its anchor inside its rectangle; a picture covers its rectangle.
Rect Covered(const DrawItem& item) {
  const Rect box = Bounds(item);
  if (item.kind != DrawItem::Kind::UIText) return box;
  const TextLabel& label = item.label();
  const float w =
      std::min(box.width, 0.55f * label.fontSize * static_cast<float>(label.text.size()));
  const float h = std::min(box.height, label.fontSize);
  const int a = static_cast<int>(label.anchor);
  const float u = static_cast<float>(a % 3) * 0.5f, v = 1.f - static_cast<float>(a / 3) * 0.5f;
  return {box.x + u * (box.width - w), box.y + v * (box.height - h), w, h};
}

std::string Describe(const DrawItem& item) {
  const Rect r = Covered(item);
  const std::string& text = item.label().text;
  return (text.empty() ? "picture \"" + item.sprite.str() + "\"" : "text \"" + text + "\"") +
         " at " + std::to_string(static_cast<int>(r.x)) + "," +
         std::to_string(static_cast<int>(r.y)) + " size " +
         std::to_string(static_cast<int>(r.width)) + "x" +
         std::to_string(static_cast<int>(r.height));
}

class PagesFitScreen : public GameTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    engine().screenWidth = GetParam().width;
    engine().screenHeight = GetParam().height;
    Game(std::vector<LevelProfile>(12, FedLevel(7, 20, {30, 60, 90})));
  }

  const std::vector<DrawItem>& Drawn() { return driver.backend().lastFrame().drawList; }
  Rect ScreenRect() const {
    return {0, 0, static_cast<float>(size_.width), static_cast<float>(size_.height)};
  }
  // The board lies inside the window, large, with the HUD's pieces around it and apart.
  void ExpectBoardAndHudApart();

  ScreenSize size_ = GetParam();
  std::vector<const DrawItem*> Interface(const char* sprite = nullptr) {
    std::vector<const DrawItem*> found;
    for (const DrawItem& item : Drawn()) {
      const bool ui = item.kind == DrawItem::Kind::UIImage || item.kind == DrawItem::Kind::UIText;
      if (!ui || item.color.a <= 0.01f) continue;
      if (item.kind == DrawItem::Kind::UIText && item.label().text.empty()) continue;
      if (sprite && item.sprite != sprite) continue;
      found.push_back(&item);
    }
    return found;
  }

  // Nothing of the interface reaches past the window.
  void ExpectInterfaceInsideTheWindow() {
    for (const DrawItem* item : Interface())
      EXPECT_TRUE(Inside(Covered(*item), ScreenRect())) << Describe(*item) << " is cut off";
  }

  // Each button of the popup lies inside the face of its card, clear of the frame.
  void ExpectButtonsInsideTheCard() {
    const auto cards = Interface("panel");
    ASSERT_EQ(cards.size(), 1u);
    const Rect card = Bounds(*cards[0]);
    const float frame = 0.08f * std::min(card.width, card.height);
    const Rect face{card.x + frame, card.y + frame, card.width - 2 * frame,
                    card.height - 2 * frame};
    // The popup's buttons are drawn over its card; those drawn before belong to the page beneath.
    auto buttons = Interface("button");
    std::erase_if(buttons, [&](const DrawItem* button) { return button < cards[0]; });
    ASSERT_FALSE(buttons.empty());
    for (const DrawItem* button : buttons)
      EXPECT_TRUE(Inside(Bounds(*button), face, 0)) << Describe(*button) << " reaches the frame";
  }

  // The cells' rectangle on the screen.
  Rect Board() {
    Rect board{};
    bool any = false;
    for (const DrawItem& item : Drawn()) {
      if (item.kind != DrawItem::Kind::Sprite || item.sprite != "slot") continue;
      const Rect r = Bounds(item);
      board = any ? Union(board, r) : r;
      any = true;
    }
    EXPECT_TRUE(any) << "no board drawn";
    return board;
  }
};

TEST_P(PagesFitScreen, TheLevelListAndALevelPopupShowWhole) {
  ExpectInterfaceInsideTheWindow();
  Level::LoadLevel(1);
  ASSERT_TRUE(StepUntilPage("LevelSelectedPopup"));
  ExpectInterfaceInsideTheWindow();
  ExpectButtonsInsideTheCard();
  const Rect card = Bounds(*Interface("panel")[0]);
  EXPECT_NEAR(card.center().x, ScreenRect().center().x, 1) << "the popup is centred";
  EXPECT_NEAR(card.center().y, ScreenRect().center().y, 1);
}

TEST_P(PagesFitScreen, TheBoardAndItsHudShowWholeAndApart) {
  ASSERT_TRUE(Start(1));
  ExpectBoardAndHudApart();
}

// Turning a phone or dragging a window's corner while a level plays.
TEST_P(PagesFitScreen, TheBoardAndItsHudFollowALiveResize) {
  ASSERT_TRUE(Start(1));
  const ScreenSize other{GetParam().height, GetParam().width};  // turned a quarter
  engine().screenWidth = other.width;
  engine().screenHeight = other.height;
  size_ = other;
  Step(3);
  ExpectBoardAndHudApart();
}

void PagesFitScreen::ExpectBoardAndHudApart() {
  const Rect board = Board();
  EXPECT_TRUE(Inside(board, ScreenRect())) << "the board is cut off";
  EXPECT_GT(board.width * board.height, 0.25f * ScreenRect().width * ScreenRect().height * 0.5f)
      << "the board is large";
  // The HUD's plates: the limit, score and pause; the goal; the booster bar.
  const auto plates = Interface("hud_plate");
  ASSERT_GE(plates.size(), 3u) << "the top plate, the goal and the booster bar show";
  for (size_t i = 0; i < plates.size(); ++i) {
    const Rect plate = Bounds(*plates[i]);
    EXPECT_TRUE(Inside(plate, ScreenRect())) << Describe(*plates[i]) << " is cut off";
    EXPECT_FALSE(Overlap(plate, board)) << Describe(*plates[i]) << " covers the board";
    // Landscape puts the HUD beside the board, portrait above or below it.
    if (size_.width > size_.height)
      EXPECT_LE(plate.xMax(), board.x) << Describe(*plates[i]);
    else
      EXPECT_TRUE(plate.y >= board.yMax() || plate.yMax() <= board.y) << Describe(*plates[i]);
    for (size_t j = i + 1; j < plates.size(); ++j)
      EXPECT_FALSE(Overlap(plate, Bounds(*plates[j])))
          << Describe(*plates[i]) << " overlaps " << Describe(*plates[j]);
  }
  // Every other piece of the HUD lies on one of the plates.
  const auto hud = Interface();
  ASSERT_GE(hud.size(), plates.size() + 3) << "limit, score and pause show";
  for (const DrawItem* item : hud) {
    if (item->sprite == "hud_plate") continue;
    const Rect r = Covered(*item);
    EXPECT_TRUE(std::any_of(plates.begin(), plates.end(),
                            [&](const DrawItem* plate) { return Inside(r, Bounds(*plate)); }))
        << Describe(*item) << " lies off the HUD's plates";
  }
}

TEST_P(PagesFitScreen, TheWinPopupShowsWhole) {
  ASSERT_TRUE(Start(1));
  ASSERT_TRUE(PlayUntilPage("YouWin"));
  ExpectInterfaceInsideTheWindow();
  ExpectButtonsInsideTheCard();
}

INSTANTIATE_TEST_SUITE_P(Screens, PagesFitScreen,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1920, 1080},
                                           ScreenSize{480, 640}, ScreenSize{3840, 2160}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
