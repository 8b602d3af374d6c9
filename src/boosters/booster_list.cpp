/*
 * Pairs each child button with its limits once, on waking; a refresh then hides every child and
 * shows those paired with the level's limit.
 */
#include "boosters/booster_list.h"

#include "boosters/booster_button.h"
#include "core/level_profile.h"
#include "platform/game_object.h"

void BoosterList::Awake() {
  for (GameObject* child : gameObject()->children())
    if (const BoosterButton* button = child->GetComponent<BoosterButton>())
      for (Limitation limit : button->limitationMask) limitationPairs.emplace_back(limit, child);
}

void BoosterList::Refresh() {
  const LevelProfile* level = LevelProfile::main.get();
  if (!level) return;
  // Children without a BoosterButton or with an empty mask have no pair and stay hidden.
  for (GameObject* child : gameObject()->children()) child->SetActive(false);
  for (auto& [limit, child] : limitationPairs)
    if (child && limit == level->limitation) child->SetActive(true);
}
