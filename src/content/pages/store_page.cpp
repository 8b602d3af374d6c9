/*
 * Builds the store page from the rows of StoreTable. The whole content is built twice, once per
 * screen shape, from the positions in kLayouts, each copy under its own ShapeMask parent. Each row
 * becomes a card whose VexaStorePurchaser receives the price text, the buy button and the row's
 * numbers. The balance and the selected booster are shown by components and label words, not by
 * values written here.
 */
#include <algorithm>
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

using Shape = ScreenOrientationMask::ScreenOrientation;

constexpr Color kStoreBackground{0.2f, 0.12f, 0.26f, 0.96f};

// Where the store's parts go on one screen shape.
struct StoreLayout {
  // The positions are centres measured from the middle of the parent, so a negative y lies below
  // it.
  Shape shape;
  Vector2 title, balance, selected;
  int columns;
  // The step must exceed the card's size or offers overlap: portrait cards are 480 wide on a step
  // of 500, and both shapes put 230 high cards on a step of 250.
  Vector2 firstOffer, offerStep;
  float offerWidth;
  Vector2 back;
};

// clang-format off
const StoreLayout kLayouts[] = {
    // Portrait: two offers a row under the balance and the booster looked for.
    {Shape::Portrait, {0, 850}, {0, 740}, {0, 600}, 2, {-250, 390}, {500, -250}, 480,
     {0, -860}},
    // Landscape: five narrower offers a row, two rows.
    {Shape::Landscape, {-300, 470}, {300, 470}, {0, 330}, 5, {-750, 90}, {375, -250}, 360,
     {0, -420}},
};
// clang-format on

// One offer: icon, name, amount, price and its buy button.
void Offer(PageBuilder& b, GameObject* parent, const StoreRow& row, Vector2 at, float width) {
  GameObject* card = b.Box("Offer_" + row.id, parent, at, {width, 230});
  card->AddComponent<UIImage>()->sprite = "panel";
  b.Picture("Icon", card, {-width / 3, 20}, width * 0.27f, row.icon);
  b.CardText(card, {width / 8, 65}, row.name, width < 400 ? 38 : 46);
  b.CardText(card, {-width / 3, -75}, "x" + std::to_string(row.goodCount), 42);
  // A narrow card gets a narrower button: 480 wide gives min(240, 264) = 240, and 360 wide gives
  // 198. Its centre is then set so that the right edge stays 30 units inside the card, at x 90 and
  // 51.
  const float buyWidth = std::min(240.f, width * 0.55f);
  GameObject* buy =
      b.Box("Buy_" + row.id, card, {width / 2 - buyWidth / 2 - 30, -40}, {buyWidth, 100});
  buy->AddComponent<UIImage>()->sprite = "button";
  auto* button = buy->AddComponent<UIButton>();
  buy->AddComponent<ButtonSound>();
  b.Picture("Seed", buy, {-buyWidth / 2 + 45, 0}, 64, "seed");
  // Starts empty, since the purchaser gets this text to work with and the cost goes to it as
  // seedsCount.
  UIText* price = b.Text(buy, {buyWidth / 2 - 75, 0}, "", 48);
  auto* offer = card->AddComponent<VexaStorePurchaser>();
  offer->price = price;
  offer->purchaseButton = button;
  offer->seedsCount = row.seedsCount;
  offer->goodId = row.id;
  offer->goodCount = row.goodCount;
}

void StoreContent(PageBuilder& b, GameObject* root, const StoreLayout& layout) {
  b.Text(root, layout.title, "Store", 96);
  // The balance.
  GameObject* balance = b.Box("Balance", root, layout.balance, {400, 100});
  b.Picture("Seed", balance, {-110, 0}, 90, "seed");
  b.Text(balance, {60, 0}, "", 64)->gameObject()->AddComponent<ItemCounter>("seed");
  // The booster the player was looking for, when there is one.
  GameObject* looked = b.Box("BoosterSelected", root, layout.selected, {960, 150});
  // Filled in one pass so that the same index means the same row in both lists.
  std::vector<std::string> icons, names;
  for (const StoreRow& row : StoreTable::Rows()) {
    icons.push_back(row.icon);
    names.push_back(row.name);
  }
  GameObject* icon = b.Picture("SelectedIcon", looked, {-400, 0}, 130, "seed");
  icon->AddComponent<SelectedBoosterIcon>(icons, names);
  b.Label(looked, {60, 30}, "{0}", {"BoosterSelectedName"}, 52);
  b.Label(looked, {60, -30}, "{0}", {"BoosterSelectedPackDescription"}, 36);
  const auto& rows = StoreTable::Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto column = static_cast<float>(static_cast<int>(i) % layout.columns);
    const auto line = static_cast<float>(static_cast<int>(i) / layout.columns);
    Offer(b, root, rows[i],
          layout.firstOffer + Vector2{layout.offerStep.x * column, layout.offerStep.y * line},
          layout.offerWidth);
  }
  b.Button(
      "StoreCloseButton", root, layout.back, "Back",
      [] {
        if (UIAssistant::main) UIAssistant::main->ShowPreviousPage();
      },
      true);
}

}  // namespace

void BuildStorePage(PageBuilder& b) {
  CPanel* store = b.Panel("StorePanel", kStoreBackground);
  // Both copies stem from the same function, so an offer or a button added there appears in either
  // shape.
  for (const StoreLayout& layout : kLayouts)
    StoreContent(b, ShapeMask(b, store->gameObject(), layout.shape), layout);
  b.AddPage("Store", {store});
}
