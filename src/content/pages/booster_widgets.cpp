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
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "screens/c_panel.h"

namespace {

using Type = BoosterButton::BoosterButtonType;

struct BarButton {
  const char* item;
  Type type;
  const char* value;
  std::vector<Limitation> limits;
};

// A tray with the booster's icon, pressed as one button.
GameObject* Tray(PageBuilder& b, GameObject* parent, const std::string& name,
                 const std::string& item, Vector2 at) {
  GameObject* tray = b.Box(name, parent, at, {170, 170});
  tray->AddComponent<UIImage>()->sprite = "booster_slot";
  tray->AddComponent<UIButton>();
  tray->AddComponent<ButtonSound>();
  b.Picture("Icon", tray, {0, 0}, 130, ItemIcon(item));
  return tray;
}

}  // namespace

const std::string& ItemIcon(const std::string& item) {
  static const std::string none = "seed";
  const StoreRow* row = StoreTable::Row(item);
  return row ? row->icon : none;
}

GameObject* CountBadge(PageBuilder& b, GameObject* parent, const std::string& item, Vector2 at) {
  GameObject* badge = b.Picture("CountBadge", parent, at, 70, "badge");
  GameObject* some = b.Box("Some", badge, {0, 0}, {70, 70});
  some->AddComponent<ItemMask>(item, ItemMask::ComparisonOperator::Greater, 0);
  b.Text(some, {0, 0}, "", 40)->gameObject()->AddComponent<ItemCounter>(item);
  GameObject* none = b.Box("None", badge, {0, 0}, {70, 70});
  none->AddComponent<ItemMask>(item, ItemMask::ComparisonOperator::EqualLess, 0);
  b.Text(none, {0, 0}, "+", 48);
  return badge;
}

CPanel* BuildBoosterBar(PageBuilder& b) {
  CPanel* panel = b.Panel("BoosterBarPanel", Color::Clear());
  GameObject* bar = b.Box("BoosterBar", panel->gameObject(), {0, 30}, {900, 200});
  PageBuilder::Pin(bar, {0.5f, 0});
  const std::vector<BarButton> buttons{
      {"spoon", Type::Page, "BoosterCut", {Limitation::Moves, Limitation::Time}},
      {"finger", Type::Page, "BoosterFinger", {Limitation::Moves, Limitation::Time}},
      {"hand", Type::Page, "BoosterSwitch", {Limitation::Moves, Limitation::Time}},
      {"shaker", Type::Message, "BoosterActivate", {Limitation::Moves, Limitation::Time}},
  };
  float x = -330;
  for (const BarButton& button : buttons) {
    GameObject* tray = Tray(b, bar, std::string("Booster_") + button.item, button.item, {x, 0});
    CountBadge(b, tray, button.item, {60, 60});
    tray->AddComponent<BoosterButton>(button.item, button.type, button.value, button.limits);
    if (button.type == Type::Message) tray->AddComponent<BoosterShake>();
    x += 220;
  }
  bar->AddComponent<BoosterList>();
  return panel;
}

void BuildStartUpBoosterToggles(PageBuilder& b, GameObject* card, Vector2 at) {
  GameObject* row = b.Box("StartUpBoosters", card, at, {600, 170});
  float x = -200;
  for (const char* item : {"bombs", "rainbow", "ladybird"}) {
    GameObject* tray = Tray(b, row, std::string("SUBooster_") + item, item, {x, 0});
    GameObject* unselected = CountBadge(b, tray, item, {60, 60});
    GameObject* selected = b.Picture("Equipped", tray, {60, 60}, 80, "star_on");
    tray->AddComponent<SUBoosterButton>(item, selected, unselected);
    x += 200;
  }
}

GameObject* BoosterPagePanel(PageBuilder& b, CPanel*& panel, const std::string& name,
                             const std::string& item, const std::string& hint) {
  panel = b.Panel(name + "Panel", Color::Clear());
  GameObject* banner = b.Box("Banner", panel->gameObject(), {0, 600}, {960, 200});
  banner->AddComponent<UIImage>()->sprite = "panel";
  b.Picture("Icon", banner, {-380, 0}, 150, ItemIcon(item));
  b.CardText(banner, {70, 0}, hint, 56);
  GameObject* cancel = b.Button(
                            "CancelBoosterButton", panel->gameObject(), {0, 40}, "Cancel",
                            [] { ShowPage("Field"); }, true)
                           ->gameObject();
  PageBuilder::Pin(cancel, {0.5f, 0});
  return b.Box(name, panel->gameObject(), {0, 0}, {0, 0});
}
