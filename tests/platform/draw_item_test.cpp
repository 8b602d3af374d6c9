#include "platform/draw_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

DrawItem TextItem(const std::string& words) {
  DrawItem item;
  item.kind = DrawItem::Kind::UIText;
  item.EditLabel().text = words;
  item.EditLabel().fontSize = 40;
  return item;
}

DrawItem LineItem(std::vector<Vector2> points) {
  DrawItem item;
  item.kind = DrawItem::Kind::Line;
  item.EditLine().points = std::move(points);
  item.EditLine().width = 6;
  return item;
}

// The desktop finds what changed by comparing last frame's list with this
// one: copies of a text or a line must compare as what they show, and stay
// apart from the item they were copied from.
TEST(DrawItemTest, CopiesOfTextsAndLinesCompareByWhatTheyShow) {
  const DrawItem text = TextItem("Moves 20 left, and a name longer than a short string");
  DrawItem copy = text;
  EXPECT_EQ(copy, text);
  copy.EditLabel().text = "Moves 19 left";
  EXPECT_FALSE(copy == text);
  EXPECT_EQ(text.label().text, "Moves 20 left, and a name longer than a short string")
      << "a copy's change leaves the first alone";

  const DrawItem line = LineItem({{0, 0}, {10, 0}});
  DrawItem bent = line;
  EXPECT_EQ(bent, line);
  bent.EditLine().points[1] = {10, 5};
  EXPECT_FALSE(bent == line);

  DrawItem assigned = line;
  assigned = text;  // a line's box takes a text
  EXPECT_EQ(assigned, text);
  assigned = DrawItem();  // and lets it go
  EXPECT_EQ(assigned, DrawItem());
  EXPECT_TRUE(assigned.label().text.empty());
  EXPECT_TRUE(assigned.line().points.empty());
}

TEST(DrawItemTest, AnItemWithoutTextOrLineReadsAsEmptyOnes) {
  const DrawItem sprite;
  EXPECT_TRUE(sprite.label().text.empty());
  EXPECT_EQ(sprite.label(), TextLabel{});
  EXPECT_EQ(sprite.line(), LineShape{});
  DrawItem asked;
  asked.EditLabel();  // made, left as it came
  EXPECT_EQ(asked, sprite) << "an empty label shows what no label shows";
}

// Texts and lines let go of at the end of a frame are used again by the next
// frame's items: what they held before must not show through.
TEST(DrawItemTest, ItemsMadeAfterOthersWentShowNothingOfThem) {
  std::vector<DrawItem> frame;
  for (int i = 0; i < 50; ++i) {
    frame.push_back(TextItem("Sugar " + std::to_string(i) + " and words enough to need room"));
    frame.push_back(LineItem({{0, 0}, {1, 1}, {2, static_cast<float>(i)}}));
  }
  frame.clear();
  for (int i = 0; i < 50; ++i) {
    DrawItem fresh;
    fresh.kind = DrawItem::Kind::Text;
    fresh.EditLabel().text = "+60";
    EXPECT_EQ(fresh.label(), (TextLabel{"+60"})) << "only what was written";
    EXPECT_TRUE(fresh.line().points.empty());
    DrawItem line;
    line.EditLine().points.push_back({3, 3});
    EXPECT_EQ(line.line(), (LineShape{{{3, 3}}}));
    EXPECT_TRUE(line.label().text.empty());
    frame.push_back(std::move(fresh));
    frame.push_back(std::move(line));
  }
}

// Clearing a list skips its items while no item holds a text or a line, so
// the count of those must follow every copy, assignment and move: one missed
// would either lose a text's room for good or read items for nothing.
TEST(DrawItemTest, TextsAndLinesHeldAreCountedThroughCopiesAndMoves) {
  const size_t before = DrawItem::textsAndLinesHeld();
  auto held = [before] { return DrawItem::textsAndLinesHeld() - before; };
  {
    std::vector<DrawItem> pictures(300);
    EXPECT_EQ(held(), 0u) << "pictures hold none";
    DrawItem text = TextItem("Level 12");
    EXPECT_EQ(held(), 1u);
    DrawItem copy = text;
    EXPECT_EQ(held(), 2u) << "a copy holds its own";
    DrawItem moved = std::move(copy);
    EXPECT_EQ(held(), 2u) << "a move hands it over";
    DrawItem line = LineItem({{0, 0}, {4, 4}});
    EXPECT_EQ(held(), 3u);
    line = text;  // a held box takes another value: still one
    EXPECT_EQ(held(), 3u);
    DrawItem picture;
    picture = text;
    EXPECT_EQ(held(), 4u) << "an empty box assigned a text";
    picture = DrawItem();
    EXPECT_EQ(held(), 3u) << "and assigned a picture again";
    moved = std::move(pictures[0]);
    EXPECT_EQ(held(), 2u) << "moving a picture in lets the text go";
    pictures.push_back(text);
    pictures.push_back(std::move(line));
    EXPECT_EQ(held(), 3u);
    pictures.clear();
    EXPECT_EQ(held(), 1u) << "a cleared list lets its texts go";
    EXPECT_EQ(text.label().text, "Level 12");
  }
  EXPECT_EQ(held(), 0u);
  std::vector<DrawItem> frame(500);
  frame.clear();  // nothing held: the items go unread
  frame.push_back(TextItem("after"));
  EXPECT_EQ(held(), 1u);
  EXPECT_EQ(frame.back().label().text, "after");
}

TEST(DrawItemTest, APictureNameIsAHandleOfTheName) {
  DrawItem a, b;
  a.sprite = SpriteName("chip_red");
  b.sprite = SpriteName(std::string("chip_") + "red");
  EXPECT_EQ(a, b);
  b.sprite = SpriteName("chip_blue");
  EXPECT_FALSE(a == b);
  EXPECT_EQ(a.sprite, "chip_red");
}

}  // namespace
