#include <string>
#include <vector>

#include "chips/chip.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "hud/color_target_bar.h"
#include "hud/dina_label.h"
#include "hud/goal_row_layout.h"
#include "hud/limitation_mask.h"
#include "hud/mode_mask.h"
#include "hud/score_bar.h"
#include "hud/score_bar_notch.h"
#include "hud/score_bar_star.h"
#include "hud/score_counter.h"
#include "platform/animation.h"
#include "platform/clip_builder.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_slider.h"
#include "platform/ui_text.h"
#include "screens/android_back_button.h"
#include "screens/screen_area_dock.h"
#include "screens/screen_layout.h"
#include "screens/screen_orientation_mask.h"

namespace {

constexpr Color kCaption{1, 0.88f, 0.62f, 1};
// Goal and limit values refresh this often in real time; the timer ticks on it too.
constexpr float kRefresh = 0.1f;

// Where the HUD's blocks go on one screen shape. The plate of the limit, the
// score and pause fills the layout's HUD area; the goal's own plate sits at the
// top of the footer, over the booster bar.
struct HudLayout {
  Vector2 plateSize;
  Vector2 limit, score, pause;  // on the plate
  float goalWidth;
  int coloursPerRow;
};

UIText* Sized(UIText* text, Vector2 size) {
  text->gameObject()->GetComponent<RectTransform>()->sizeDelta = size;
  return text;
}

// Moves or time left: a caption and the number, one mask per limit kind.
void LimitBlock(PageBuilder& b, GameObject* parent, Vector2 at) {
  GameObject* limit = b.Box("Limit", parent, at, {300, 260});
  for (const auto& [kind, caption, word] : {std::tuple{Limitation::Moves, "Moves", "CurrentMoves"},
                                            std::tuple{Limitation::Time, "Time", "CurrentTime"}}) {
    GameObject* mask = b.Box(std::string(caption) + "Limit", limit, {0, 0}, {300, 260});
    mask->AddComponent<LimitationMask>(std::vector<Limitation>{kind});
    GameObject* shown = b.Box("Shown", mask, {0, 0}, {300, 260});
    Sized(b.Text(shown, {0, 70}, caption, 46), {300, 70})->SetColor(kCaption);
    Sized(b.Text(shown, {0, -30}, "", 104), {300, 130})
        ->gameObject()
        ->AddComponent<DinaLabel>("{0}", std::vector<std::string>{word}, kRefresh);
  }
}

// The score counting up, and the bar below it with a notch and a star per threshold.
void ScoreBlock(PageBuilder& b, GameObject* parent, Vector2 at) {
  GameObject* block = b.Box("Score", parent, at, {500, 260});
  Sized(b.Text(block, {0, 100}, "Score", 40), {480, 60})->SetColor(kCaption);
  Sized(b.Text(block, {0, 40}, "0", 70), {480, 90})->gameObject()->AddComponent<ScoreCounter>();

  GameObject* track = b.Box("ScoreBar", block, {0, -40}, {460, 52});
  auto* trackImage = track->AddComponent<UIImage>();
  trackImage->sprite = "score_bar";
  trackImage->raycastTarget = false;
  GameObject* fill = b.Box("Fill", track, {0, 0}, {0, 0});
  auto* fillImage = fill->AddComponent<UIImage>();
  fillImage->sprite = "score_bar_fill";
  fillImage->raycastTarget = false;
  auto* slider = track->AddComponent<UISlider>();
  slider->interactable = false;
  slider->fillRect = fill->GetComponent<RectTransform>();
  track->AddComponent<ScoreBar>();

  static const auto pop = ClipBuilder("StarPop")
                              .Scale({{0, 0}, {0.18f, 1.35f}, {0.32f, 1}}, Interpolation::Smooth)
                              .Build();
  const char* names[] = {"FirstStar", "SecondStar", "ThirdStar"};
  for (StarType star : {StarType::First, StarType::Second, StarType::Third}) {
    GameObject* notch = PageBuilder::Pin(
        b.Box(std::string(names[static_cast<int>(star)]) + "Notch", track, {0, 0}, {24, 70}),
        {0, 0.5f});
    notch->AddComponent<UIImage>()->sprite = "hud_notch";
    notch->GetComponent<UIImage>()->raycastTarget = false;
    notch->AddComponent<ScoreBarNotch>(star);
    // The unlit star stays under the lit one, which pops in when the bar awards it.
    b.Picture("StarSlot", notch, {0, -78}, 76, "star_off");
    GameObject* lit = b.Picture(names[static_cast<int>(star)], notch, {0, -78}, 76, "star_on");
    auto* anim = lit->AddComponent<Animation>();
    anim->updateMode = Animation::UpdateMode::RealTime;
    anim->AddClip(pop);
    anim->defaultClip = "StarPop";
    lit->AddComponent<ScoreBarStar>(star);
  }
}

// One goal kind: its icon and its count, shown only on levels of that goal.
void GoalCount(PageBuilder& b, GameObject* goal, FieldTarget kind, const std::string& sprite,
               const std::string& text, std::vector<std::string> keys) {
  GameObject* mask = b.Box("Goal" + sprite, goal, {0, 0}, {400, 130});
  mask->AddComponent<ModeMask>(std::vector<FieldTarget>{kind});
  GameObject* shown = b.Box("Shown", mask, {0, 0}, {400, 130});
  b.Picture("GoalIcon", shown, {-110, -10}, 100, sprite);
  UIText* count = Sized(b.Text(shown, {60, -10}, "", 72), {220, 100});
  count->alignment = TextAnchor::MiddleLeft;
  count->gameObject()->AddComponent<DinaLabel>(text, std::move(keys), kRefresh);
}

// The colours still to collect; collected chips fly to their colour's element.
void ColourGoal(PageBuilder& b, GameObject* goal, const HudLayout& layout) {
  GameObject* bar = b.Box("ColorTargetBar", goal, {0, -10}, {layout.goalWidth, 260});
  bar->AddComponent<ModeMask>(std::vector<FieldTarget>{FieldTarget::Color});
  auto* colours = bar->AddComponent<ColorTargetBar>();
  bar->AddComponent<GoalRowLayout>(layout.coloursPerRow, Vector2{175, 120});
  for (int i = 0; i < 6; ++i) {
    const std::string colour(Chip::chipTypes[static_cast<std::size_t>(i)]);
    GameObject* item = b.Box("ColorTargetItem" + colour, bar, {0, 0}, {140, 110});
    b.Picture("Chip", item, {-28, 0}, 84, "chip_" + colour);
    UIText* count = Sized(b.Text(item, {48, -22}, "", 50), {80, 60});
    colours->items[static_cast<std::size_t>(i)] = item;
    colours->counters[static_cast<std::size_t>(i)] = count;
  }
}

void GoalBlock(PageBuilder& b, GameObject* parent, const HudLayout& layout) {
  const float height = layout.coloursPerRow >= 6 ? 190 : 330;
  GameObject* goal = b.Box("Goal", parent, {0, 0}, {layout.goalWidth, height});
  goal->AddComponent<ScreenAreaDock>(ScreenLayout::Area::Footer, Vector2{layout.goalWidth, height},
                                     Vector2{0.5f, 1});
  goal->AddComponent<UIImage>()->sprite = "hud_plate";
  goal->GetComponent<UIImage>()->raycastTarget = false;
  UIText* caption = Sized(b.Text(goal, {0, height / 2 - 34}, "", 38), {layout.goalWidth - 40, 56});
  caption->SetColor(kCaption);
  caption->gameObject()->AddComponent<DinaLabel>("Goal: {0}",
                                                 std::vector<std::string>{"TargetModeName"});
  GameObject* counts = b.Box("GoalCounts", goal, {0, -20}, {layout.goalWidth, height - 60});
  GoalCount(b, counts, FieldTarget::None, "star_on", "{0}", {"FirstStarScore"});
  GoalCount(b, counts, FieldTarget::Jelly, "jelly_1", "{0}", {"JellyCount"});
  GoalCount(b, counts, FieldTarget::Block, "block_1", "{0}", {"BlockCount"});
  GoalCount(b, counts, FieldTarget::SugarDrop, "sugar_drop", "{0}/{1}",
            {"SugarCount", "SugarCountTotal"});
  ColourGoal(b, counts, layout);
}

void PauseButton(PageBuilder& b, GameObject* parent, Vector2 at) {
  // Pressing it is the same as the back key during play.
  UIButton* pause = b.Button(
      "PauseButton", parent, at, "", [] { ShowPage("Pause"); }, true);
  pause->GetComponent<RectTransform>()->sizeDelta = {150, 150};
  pause->GetComponent<UIImage>()->sprite = "round_button";
  b.Picture("PauseIcon", pause->gameObject(), {0, 0}, 96, "pause_icon");
}

// One shape's HUD under a mask that shows it only on screens of that shape.
void Hud(PageBuilder& b, GameObject* field, ScreenOrientationMask::ScreenOrientation shape,
         const HudLayout& layout) {
  GameObject* mask = b.Box(
      shape == ScreenOrientationMask::ScreenOrientation::Portrait ? "PortraitHud" : "LandscapeHud",
      field, {0, 0}, {0, 0});
  mask->GetComponent<RectTransform>()->Stretch();
  mask->AddComponent<ScreenOrientationMask>()->screenOrientation = shape;
  GameObject* plate = b.Box("Hud", mask, {0, 0}, layout.plateSize);
  plate->AddComponent<ScreenAreaDock>(ScreenLayout::Area::Hud, layout.plateSize);
  GameObject* face = b.Box("Plate", plate, {0, 0}, layout.plateSize);
  face->AddComponent<UIImage>()->sprite = "hud_plate";
  face->GetComponent<UIImage>()->raycastTarget = false;
  LimitBlock(b, plate, layout.limit);
  ScoreBlock(b, plate, layout.score);
  PauseButton(b, plate, layout.pause);
  GoalBlock(b, mask, layout);
}

}  // namespace

void BuildFieldHud(PageBuilder& b, GameObject* field) {
  using Shape = ScreenOrientationMask::ScreenOrientation;
  // Portrait: the limit and the score along the top, the goal along the bottom, both
  // clear of the board between them.
  Hud(b, field, Shape::Portrait,
      {.plateSize = {1060, 300},
       .limit = {-370, 0},
       .score = {90, 10},
       .pause = {430, 0},
       .goalWidth = 1060,
       .coloursPerRow = 6});
  // Landscape: the board sits on the right, the HUD in a column on the left.
  Hud(b, field, Shape::Landscape,
      {.plateSize = {600, 620},
       .limit = {-140, 170},
       .score = {0, -120},
       .pause = {190, 160},
       .goalWidth = 600,
       .coloursPerRow = 3});
}
