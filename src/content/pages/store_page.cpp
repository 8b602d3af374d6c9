#include <string>

#include "boosters/booster_button.h"
#include "boosters/selected_booster_icon.h"
#include "content/pages/booster_widgets.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "content/tables/store_table.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "profile/profile_assistant.h"
#include "screens/ui_assistant.h"
#include "store/vexa_store_assistant.h"
#include "store/vexa_store_purchaser.h"

namespace {

constexpr Color kStoreBackground{0.2f, 0.12f, 0.26f, 0.96f};

const VexaStoreAssistant::ItemInfo* Selected() {
  const VexaStoreAssistant* store = VexaStoreAssistant::main;
  return store ? store->GetItemByID(BoosterButton::boosterSelectedId) : nullptr;
}

// One offer: icon, name, amount, price and its buy button.
void Offer(PageBuilder& b, GameObject* parent, const StoreRow& row, Vector2 at) {
  GameObject* card = b.Box("Offer_" + row.id, parent, at, {480, 230});
  card->AddComponent<UIImage>()->sprite = "panel";
  Picture(b, card, row.icon, {-160, 20}, {130, 130});
  b.CardText(card, {60, 65}, row.name, 46);
  b.CardText(card, {-160, -75}, "x" + std::to_string(row.goodCount), 42);
  GameObject* buy = b.Box("Buy_" + row.id, card, {90, -40}, {240, 100});
  buy->AddComponent<UIImage>()->sprite = "button";
  auto* button = buy->AddComponent<UIButton>();
  Picture(b, buy, "seed", {-70, 0}, {70, 70});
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
  Picture(b, balance, "seed", {-110, 0}, {90, 90});
  b.Label(
      balance, {60, 0},
      [] {
        const ProfileAssistant* profiles = ProfileAssistant::main;
        return profiles && profiles->local_profile
                   ? std::to_string(
                         (*profiles->local_profile)[std::string(VexaStoreAssistant::kCurrency)])
                   : "";
      },
      64);
  // The booster the player was looking for, when there is one.
  GameObject* looked = b.Box("BoosterSelected", root, {0, 600}, {960, 150});
  std::vector<std::string> icons, names;
  for (const StoreRow& row : StoreTable::Rows()) {
    icons.push_back(row.icon);
    names.push_back(row.name);
  }
  GameObject* icon = Picture(b, looked, "seed", {-400, 0}, {130, 130});
  icon->AddComponent<SelectedBoosterIcon>(icons, names);
  b.Label(
      looked, {60, 30}, [] { return Selected() ? Selected()->name : ""; }, 52);
  b.Label(
      looked, {60, -30}, [] { return Selected() ? Selected()->description : ""; }, 36);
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
