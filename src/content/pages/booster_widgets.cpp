#include "content/pages/booster_widgets.h"

#include <string>
#include <vector>

#include "boosters/booster_button.h"
#include "boosters/booster_list.h"
#include "boosters/booster_shake.h"
#include "boosters/su_booster_button.h"
#include "content/pages/page_builder.h"
#include "content/pages/page_label.h"
#include "content/tables/store_table.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "profile/profile_assistant.h"
#include "screens/c_panel.h"

namespace {

using Type = BoosterButton::BoosterButtonType;

struct BarButton {
  const char* item;
  Type type;
  const char* value;
  std::vector<Limitation> limits;
};

const std::string& Icon(const std::string& item) {
  static const std::string none;
  const StoreRow* row = StoreTable::Row(item);
  return row ? row->icon : none;
}

int Count(const std::string& item) {
  const ProfileAssistant* profiles = ProfileAssistant::main;
  return profiles && profiles->local_profile ? (*profiles->local_profile)[item] : 0;
}

// A tray with the booster's icon and its count.
GameObject* Tray(PageBuilder& b, GameObject* parent, const std::string& name,
                 const std::string& item, Vector2 at) {
  GameObject* tray = b.Box(name, parent, at, {170, 170});
  tray->AddComponent<UIImage>()->sprite = "booster_slot";
  tray->AddComponent<UIButton>();
  Picture(b, tray, Icon(item), {0, 0}, {130, 130});
  return tray;
}

}  // namespace

GameObject* Picture(PageBuilder& b, GameObject* parent, const std::string& sprite, Vector2 at,
                    Vector2 size) {
  GameObject* picture = b.Box("Picture", parent, at, size);
  auto* image = picture->AddComponent<UIImage>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return picture;
}

GameObject* CountBadge(PageBuilder& b, GameObject* parent, const std::string& item, Vector2 at) {
  GameObject* badge = Picture(b, parent, "badge", at, {70, 70});
  badge->name = "CountBadge";
  // None left shows a plus: a press leads to the store.
  b.Label(
      badge, {0, 0},
      [item] {
        const int count = Count(item);
        return count > 0 ? std::to_string(count) : "+";
      },
      40);
  return badge;
}

CPanel* BuildBoosterBar(PageBuilder& b) {
  CPanel* panel = b.Panel("BoosterBarPanel", Color::Clear());
  GameObject* bar = b.Box("BoosterBar", panel->gameObject(), {0, -820}, {900, 200});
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
    GameObject* selected = Picture(b, tray, "star_on", {60, 60}, {80, 80});
    selected->name = "Equipped";
    tray->AddComponent<SUBoosterButton>(item, selected, unselected);
    x += 200;
  }
}

GameObject* BoosterPagePanel(PageBuilder& b, CPanel*& panel, const std::string& name,
                             const std::string& item, const std::string& hint) {
  panel = b.Panel(name + "Panel", Color::Clear());
  GameObject* banner = b.Box("Banner", panel->gameObject(), {0, 640}, {960, 200});
  auto* plate = banner->AddComponent<UIImage>();
  plate->sprite = "panel";
  Picture(b, banner, Icon(item), {-380, 0}, {150, 150});
  b.CardText(banner, {70, 0}, hint, 56);
  b.Button(
      "CancelBoosterButton", panel->gameObject(), {0, -820}, "Cancel", [] { ShowPage("Field"); },
      true);
  return b.Box(name, panel->gameObject(), {0, 0}, {0, 0});
}
