#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "hud/dina_label.h"
#include "hud/item_counter.h"
#include "hud/item_mask.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "profile/live_system_assistant.h"

namespace {
constexpr Color kTimerInk{1, 0.93f, 0.75f, 1};

// A count drawn over the middle of its icon, outlined by the icon's dark edge.
UIText* CountOn(PageBuilder& b, GameObject* icon, const std::string& item) {
  UIText* count = b.Text(icon, {0, -4}, "", 56);
  count->gameObject()->GetComponent<RectTransform>()->sizeDelta = {120, 80};
  count->gameObject()->AddComponent<ItemCounter>(item);
  return count;
}
}  // namespace

void BuildLivesAndSeedsHeader(PageBuilder& b, GameObject* parent) {
  GameObject* header =
      PageBuilder::Pin(b.Box("LivesAndSeeds", parent, {0, -20}, {1040, 150}), {0.5f, 1});
  header->AddComponent<UIImage>()->sprite = "hud_plate";
  // Lives: the heart with the count, and beside it the countdown to the next life, or
  // "Full" when no life is owed.
  GameObject* heart = b.Picture("Lives", header, {-440, 0}, 130, "life");
  CountOn(b, heart, "live");
  using Op = ItemMask::ComparisonOperator;
  GameObject* waiting = b.Box("NextLive", header, {-220, 0}, {300, 120});
  waiting->AddComponent<ItemMask>("live", Op::Less, LiveSystemAssistant::lives_limit);
  GameObject* timer = b.Box("NextLiveTimer", waiting, {0, 0}, {300, 120});
  b.Text(timer, {0, 28}, "Next life in", 34)->SetColor(kTimerInk);
  b.Label(timer, {0, -24}, "{0}", {"NextLiveTimer"}, 56, 0.5f);
  GameObject* full = b.Box("LivesFull", header, {-220, 0}, {300, 120});
  full->AddComponent<ItemMask>("live", Op::EqualGreater, LiveSystemAssistant::lives_limit);
  b.Text(full, {0, 0}, "Full", 56)->SetColor(kTimerInk);
  // Seeds, the currency of the store.
  b.Picture("Seeds", header, {300, 0}, 110, "seed");
  UIText* seedCount = b.Text(header, {420, 0}, "", 60);
  seedCount->gameObject()->GetComponent<RectTransform>()->sizeDelta = {180, 100};
  seedCount->alignment = TextAnchor::MiddleLeft;
  seedCount->gameObject()->AddComponent<ItemCounter>("seed");
}
