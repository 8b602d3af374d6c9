#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "profile/date_time.h"
#include "profile/ordered_map.h"

// The player's whole saved progress. One instance is live at a time and every
// part of the game changes it in place.
class UserProfile {
 public:
  // UTC time of the last write to the store.
  DateTime lastSave;
  // Player name; only reading the store sets it.
  std::string name;
  // Highest level the player may play; levels 1 to current_level are open.
  int32_t current_level = 1;
  // Local time at which the next life falls due; zero while none is pending.
  DateTime next_live_time;
  // Item counts by item name, in order of first insertion.
  OrderedMap<std::string, int32_t> inventory;
  // Best score by level number, in order of first insertion.
  OrderedMap<int32_t, int32_t> score;
  // Set when the store failed to answer while this profile was read: it holds
  // initial values where the save may hold progress, so it is never written
  // over the save. Not stored.
  bool unreadSave = false;

  // The count of item `itemName`, 0 when the player never owned it; never adds an entry.
  int32_t operator[](std::string_view itemName) const;
  // Sets the count of item `itemName` as given, adding the item when absent.
  void SetItem(const std::string& itemName, int32_t count);

  // The best score of level `level_number`, 0 when it was never scored.
  int32_t GetScore(int32_t level_number) const;
  // Raises the best score of `level_number` to `value`; a score never goes down.
  void SetScore(int32_t level_number, int32_t value);

  // True for a profile with no progress: level 1 and no item owned.
  bool IsEmpty() const;
  // A one-line description for logs.
  std::string ToString() const;
};
