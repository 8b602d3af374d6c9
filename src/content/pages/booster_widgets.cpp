/*
 * Builds the booster widgets that several pages share: the booster bar, the start-up toggles and
 * the banner panel of a booster page. The bar and the banner are made once for each entry of
 * kLayouts, each copy under a ShapeMask for its screen shape, so a change in position has to be
 * made for both shapes. Trays, icons and count badges come from common helpers, which find the
 * icon by item name in the store table.
 */
#include "content/pages/booster_widgets.h"

#include <string>
#include <vector>

#include "audio/button_sound.h"
#include "boosters/booster_button.h"
#include "boosters/booster_list.h"
#include "boosters/booster_shake.h"
#include "boosters/su_booster_button.h"
#include "content/pages/page_builder.h"
#include "content/tables/store_table.h"
#include "hud/item_counter.h"
#include "hud/item_mask.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "screens/c_panel.h"
#include "screens/screen_area_dock.h"
#include "screens/screen_layout.h"
#include "screens/screen_orientation_mask.h"

namespace {

using Type = BoosterButton::BoosterButtonType;

struct BarButton {
  const char* item;
  Type type;
  // For Type::Page this is the name the page was added under, so "BoosterCut" here must match the
  // AddPage call in BuildBoosterCutPage.
  const char* value;
  std::vector<Limitation> limits;
};

using Shape = ScreenOrientationMask::ScreenOrientation;

// Where the booster bar and a booster page's banner go on one screen shape: clear of the
// board and of the HUD's goal, as the HUD places them.
struct BoosterLayout {
  Shape shape;
  Vector2 barSize;
  // Side of a square tray; the count badge's offset is scaled from it as well.
  float tray;
  Vector2 step;  // from one tray to the next
  Vector2 bannerAnchor, bannerAt, bannerSize;
  Vector2 icon, hint, cancel;
};

// clang-format off
const BoosterLayout kLayouts[] = {
    // The bar on a plate at the bottom of the footer, under the goal; the banner over the
    // limit and score.
    {Shape::Portrait,
     {940, 190}, 150, {220, 0},
     {0.5f, 1}, {0, -12}, {1060, 300}, {-400, 0}, {60, 70}, {170, -60}},
    // Landscape: the same under the goal in the HUD's column; the banner over the HUD's plate.
    {Shape::Landscape,
     {940, 190}, 150, {220, 0},
     {0, 0.5f}, {16, 200}, {600, 560}, {0, 170}, {0, 40}, {0, -150}},
};
// clang-format on

// A tray with the booster's icon, pressed as one button.
GameObject* Tray(PageBuilder& b, GameObject* parent, const std::string& name,
                 const std::string& item, Vector2 at, float size = 170) {
  GameObject* tray = b.Box(name, parent, at, {size, size});
  tray->AddComponent<UIImage>()->sprite = "booster_slot";
  tray->AddComponent<UIButton>();
  tray->AddComponent<ButtonSound>();
  // The icon takes 76% of the tray, so a 150 tray gets a 114 icon and leaves a margin of 18 on
  // each side.
  b.Picture("Icon", tray, {0, 0}, size * 0.76f, ItemIcon(item));
  return tray;
}

}  // namespace

GameObject* ShapeMask(PageBuilder& b, GameObject* parent,
                      ScreenOrientationMask::ScreenOrientation shape) {
  GameObject* mask =
      b.Box(shape == Shape::Portrait ? "Portrait" : "Landscape", parent, {0, 0}, {0, 0});
  // The box is made with no size, then stretched over its parent, so children can be anchored to
  // the edges of the whole panel.
  mask->GetComponent<RectTransform>()->Stretch();
  mask->AddComponent<ScreenOrientationMask>()->screenOrientation = shape;
  return mask;
}

const std::string& ItemIcon(const std::string& item) {
  // Static because the function returns a reference, which must outlive the call when the item has
  // no store row.
  static const std::string none = "seed";
  const StoreRow* row = StoreTable::Row(item);
  return row ? row->icon : none;
}

GameObject* CountBadge(PageBuilder& b, GameObject* parent, const std::string& item, Vector2 at) {
  GameObject* badge = b.Picture("CountBadge", parent, at, 70, "badge");
  GameObject* some = b.Box("Some", badge, {0, 0}, {70, 70});
  // This mask and the one on "None" split the counts at 0 without overlap: a count of 1 belongs to
  // the number, a count of 0 to the plus sign.
  some->AddComponent<ItemMask>(item, ItemMask::ComparisonOperator::Greater, 0);
  b.Text(some, {0, 0}, "", 40)->gameObject()->AddComponent<ItemCounter>(item);
  GameObject* none = b.Box("None", badge, {0, 0}, {70, 70});
  none->AddComponent<ItemMask>(item, ItemMask::ComparisonOperator::EqualLess, 0);
  b.Text(none, {0, 0}, "+", 48);
  return badge;
}

CPanel* BuildBoosterBar(PageBuilder& b) {
  CPanel* panel = b.Panel("BoosterBarPanel", Color::Clear());
  const std::vector<BarButton> buttons{
      {"spoon", Type::Page, "BoosterCut", {Limitation::Moves, Limitation::Time}},
      {"finger", Type::Page, "BoosterFinger", {Limitation::Moves, Limitation::Time}},
      {"hand", Type::Page, "BoosterSwitch", {Limitation::Moves, Limitation::Time}},
      {"shaker", Type::Message, "BoosterActivate", {Limitation::Moves, Limitation::Time}},
  };
  for (const BoosterLayout& layout : kLayouts) {
    GameObject* bar = b.Box("BoosterBar", ShapeMask(b, panel->gameObject(), layout.shape), {0, 0},
                            layout.barSize);
    bar->AddComponent<ScreenAreaDock>(ScreenLayout::Area::Footer, layout.barSize, Vector2{0.5f, 0});
    auto* plate = bar->AddComponent<UIImage>();
    plate->sprite = "hud_plate";
    // The plate is only a picture and must not take presses.
    plate->raycastTarget = false;
    // Centres four trays: with a step of 220 they stand at -330, -110, 110 and 330. The factor 1.5
    // is half of the three gaps, so another number of buttons needs another factor.
    Vector2 at = layout.step * -1.5f;
    for (const BarButton& button : buttons) {
      // Both shapes get trays of the same names, such as "Booster_spoon", so a search by name
      // alone does not tell them apart.
      GameObject* tray =
          Tray(b, bar, std::string("Booster_") + button.item, button.item, at, layout.tray);
      // With a 150 tray the badge's centre is 54 up and right of the tray's, so the 70 wide badge
      // sticks out 14 past the edge.
      CountBadge(b, tray, button.item, {layout.tray * 0.36f, layout.tray * 0.36f});
      tray->AddComponent<BoosterButton>(button.item, button.type, button.value, button.limits);
      // A message button opens no page of its own, so the component that handles the shaker sits
      // on the tray itself.
      if (button.type == Type::Message) tray->AddComponent<BoosterShake>();
      at = at + layout.step;
    }
    // Added last, when the bar already has its trays as children.
    bar->AddComponent<BoosterList>();
  }
  return panel;
}

void BuildStartUpBoosterToggles(PageBuilder& b, GameObject* card, Vector2 at) {
  GameObject* row = b.Box("StartUpBoosters", card, at, {600, 170});
  // The three trays stand at -200, 0 and 200; being 170 wide, they leave gaps of 30 and fit the
  // 600 wide row.
  float x = -200;
  for (const char* item : {"bombs", "rainbow", "ladybird"}) {
    GameObject* tray = Tray(b, row, std::string("SUBooster_") + item, item, {x, 0});
    GameObject* unselected = CountBadge(b, tray, item, {60, 60});
    // The star takes the same spot as the count badge. Both are handed to SUBoosterButton, the
    // star as the selected look and the badge as the unselected one, so the argument order
    // matters.
    GameObject* selected = b.Picture("Equipped", tray, {60, 60}, 80, "star_on");
    tray->AddComponent<SUBoosterButton>(item, selected, unselected);
    x += 200;
  }
}

// Returns two things: the new panel through `panel`, and an empty holder object for the caller to
// put the booster's component on. The banner is made for each screen shape, but the holder sits
// directly on the panel, outside the shape masks, so the booster exists once and does not depend
// on the shape shown.
GameObject* BoosterPagePanel(PageBuilder& b, CPanel*& panel, const std::string& name,
                             const std::string& item, const std::string& hint) {
  panel = b.Panel(name + "Panel", Color::Clear());
  for (const BoosterLayout& layout : kLayouts) {
    GameObject* banner =
        PageBuilder::Pin(b.Box("Banner", ShapeMask(b, panel->gameObject(), layout.shape),
                               layout.bannerAt, layout.bannerSize),
                         layout.bannerAnchor);
    banner->AddComponent<UIImage>()->sprite = "panel";
    b.Picture("Icon", banner, layout.icon, 150, ItemIcon(item));
    b.CardText(banner, layout.hint, hint, 52);
    // Cancelling just shows the "Field" page again; the handler itself touches neither the booster
    // nor its count.
    b.Button(
        "CancelBoosterButton", banner, layout.cancel, "Cancel", [] { ShowPage("Field"); }, true);
  }
  return b.Box(name, panel->gameObject(), {0, 0}, {0, 0});
}
