#include <string>
#include <vector>

#include "audio/button_sound.h"
#include "boosters/selected_booster_icon.h"
#include "content/pages/booster_widgets.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "content/tables/store_table.h"
#include "hud/item_counter.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "screens/ui_assistant.h"
#include "store/vexa_store_purchaser.h"

namespace {

constexpr Color kStoreBackground{0.2f, 0.12f, 0.26f, 0.96f};

// One offer: icon, name, amount, price and its buy button.
void Offer(PageBuilder& b, GameObject* parent, const StoreRow& row, Vector2 at) {
  GameObject* card = b.Box("Offer_" + row.id, parent, at, {480, 230});
  card->AddComponent<UIImage>()->sprite = "panel";
  b.Picture("Icon", card, {-160, 20}, 130, row.icon);
  b.CardText(card, {60, 65}, row.name, 46);
  b.CardText(card, {-160, -75}, "x" + std::to_string(row.goodCount), 42);
  GameObject* buy = b.Box("Buy_" + row.id, card, {90, -40}, {240, 100});
  buy->AddComponent<UIImage>()->sprite = "button";
  auto* button = buy->AddComponent<UIButton>();
  buy->AddComponent<ButtonSound>();
  b.Picture("Seed", buy, {-70, 0}, 70, "seed");
  UIText* price = b.Text(buy, {30, 0}, "", 48);
  auto* offer = card->AddComponent<VexaStorePurchaser>();
  offer->price = price;
  offer->purchaseButton = button;
  offer->seedsCount = row.seedsCount;
  offer->goodId = row.id;
  offer->goodCount = row.goodCount;
}

}  // namespace

void BuildStorePage(PageBuilder& b) {
  CPanel* store = b.Panel("StorePanel", kStoreBackground);
  GameObject* root = store->gameObject();
  b.Text(root, {0, 850}, "Store", 96);
  // The balance.
  GameObject* balance = b.Box("Balance", root, {0, 740}, {400, 100});
  b.Picture("Seed", balance, {-110, 0}, 90, "seed");
  b.Text(balance, {60, 0}, "", 64)->gameObject()->AddComponent<ItemCounter>("seed");
  // The booster the player was looking for, when there is one.
  GameObject* looked = b.Box("BoosterSelected", root, {0, 600}, {960, 150});
  std::vector<std::string> icons, names;
  for (const StoreRow& row : StoreTable::Rows()) {
    icons.push_back(row.icon);
    names.push_back(row.name);
  }
  GameObject* icon = b.Picture("SelectedIcon", looked, {-400, 0}, 130, "seed");
  icon->AddComponent<SelectedBoosterIcon>(icons, names);
  b.Label(looked, {60, 30}, "{0}", {"BoosterSelectedName"}, 52);
  b.Label(looked, {60, -30}, "{0}", {"BoosterSelectedPackDescription"}, 36);
  // Two offers a row.
  const auto& rows = StoreTable::Rows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    Offer(b, root, rows[i],
          {i % 2 == 0 ? -250.f : 250.f, 390.f - 250.f * static_cast<float>(i / 2)});
  b.Button(
      "StoreCloseButton", root, {0, -860}, "Back",
      [] {
        if (UIAssistant::main) UIAssistant::main->ShowPreviousPage();
      },
      true);
  b.AddPage("Store", {store});
}
