/*
 * Reads an item's count from the local profile and writes it to the label, on enabling and
 * whenever the shared refresh event fires.
 */
#include "hud/item_counter.h"

#include "profile/profile_assistant.h"

int ItemCounter::Count(const std::string& itemID) {
  const ProfileAssistant* profiles = ProfileAssistant::main;
  return profiles && profiles->local_profile ? (*profiles->local_profile)[itemID] : 0;
}

void ItemCounter::Refresh() {
  if (UIText* text = label.get()) text->text = std::to_string(Count(itemID));
}

void ItemCounter::Awake() {
  label = GetComponent<UIText>();
  subscription_ = refresh.Add([this] { Refresh(); });
}
