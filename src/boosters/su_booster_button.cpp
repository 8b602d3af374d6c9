/*
 * Keeps the equip toggles and the shared `bag` in step, and turns the bag into booster objects
 * when the board is built. The bag is static, so a choice outlives the popup being hidden, and
 * Generate needs no button to read it.
 */
#include "boosters/su_booster_button.h"

#include <algorithm>

#include "board/content_assistant.h"
#include "boosters/booster_button.h"
#include "boosters/booster_button_setup.h"
#include "boosters/booster_support.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "screens/ui_assistant.h"

namespace {
bool InBag(const std::string& item) {
  return std::find(SUBoosterButton::bag.begin(), SUBoosterButton::bag.end(), item) !=
         SUBoosterButton::bag.end();
}
}  // namespace

void SUBoosterButton::set_equiped(bool value) {
  if (_equiped == value) return;
  _equiped = value;
  if (selected) selected->SetActive(value);
  if (unselected) unselected->SetActive(!value);
  // When OnEnable restores a toggle the item is already in the bag; the test keeps it from being
  // added twice.
  if (value && !InBag(boosterItemId)) bag.push_back(boosterItemId);
  if (!value) std::erase(bag, boosterItemId);
}

void SUBoosterButton::Awake() {
  button = SetUpBoosterButton(*gameObject(), boosterItemId, [self = Ref<SUBoosterButton>(this)] {
    if (self) self->OnClick();
  });
  // `_equiped` starts as true, so this call gets past the equality test, sets both marks and takes
  // the item out of the bag.
  set_equiped(false);
}

void SUBoosterButton::OnEnable() {
  set_equiped(InBag(boosterItemId));
}

void SUBoosterButton::OnClick() {
  // With none owned, a click leads to the store and leaves the toggle alone.
  if (BoosterSupport::Count(boosterItemId.c_str()) == 0) {
    BoosterButton::boosterSelectedId = boosterItemId;
    UIAssistant::Show("Store");
    return;
  }
  set_equiped(!equiped());
}

void SUBoosterButton::Generate(GameObject* parent) {
  ContentAssistant* content = ContentAssistant::main;
  if (!content) return;
  // Each booster takes its own name out of the bag when it starts.
  const std::vector<std::string> equipped = bag;
  for (const std::string& item : equipped) {
    const char* key = item == "bombs"      ? "SUBoosterBombs"
                      : item == "rainbow"  ? "SUBoosterRainbow"
                      : item == "ladybird" ? "SUBoosterLadybird"
                                           : nullptr;
    // An item without a key creates no object, and the loop goes on to the next.
    if (!key) continue;
    GameObject* booster = content->GetItem(key);
    booster->SetParent(parent);
  }
}
