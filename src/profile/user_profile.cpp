/*
 * Looks up and changes the counts and scores of one in-memory profile; lookups go through Find, so
 * asking for an absent key leaves the maps and their saved order untouched.
 */
#include "profile/user_profile.h"

#include <algorithm>

int32_t UserProfile::operator[](std::string_view itemName) const {
  const int32_t* count = inventory.Find(itemName);
  return count ? *count : 0;
}

void UserProfile::SetItem(const std::string& itemName, int32_t count) {
  inventory[itemName] = count;
}

int32_t UserProfile::GetScore(int32_t level_number) const {
  const int32_t* best = score.Find(level_number);
  return best ? *best : 0;
}

void UserProfile::SetScore(int32_t level_number, int32_t value) {
  // An absent level is first added here at 0, so a first score of -5 is kept as 0.
  int32_t& best = score[level_number];
  best = std::max(best, value);
}

// Scores are not looked at, and an item whose count is 0 or less does not count as owned.
bool UserProfile::IsEmpty() const {
  if (current_level > 1) return false;
  return std::none_of(inventory.begin(), inventory.end(),
                      [](const auto& entry) { return entry.second > 0; });
}

std::string UserProfile::ToString() const {
  return "Name: " + name + ", " + "Current level: " + std::to_string(current_level) + ", " +
         "Score count: " + std::to_string(score.size()) + ", " +
         "Last save: " + lastSave.ToGeneralString() + ", " +
         "Next live time: " + next_live_time.ToShortDateString();
}
