#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "profile/ordered_map.h"

// A stored inventory or score list read back: "key:count" elements joined by ";".
template <typename Key>
struct ProfileList {
  OrderedMap<Key, int32_t> entries;
  // Which elements cannot be read and why, naming each; empty when all can.
  // Those elements are left out; every readable one is in `entries`.
  std::string damage;
  // Keys that occurred more than once, each named once.
  std::vector<std::string> repeated;
};

// The stored text of an inventory, e.g. "live:5;seed:120;move:0". An item
// whose name holds ':' or ';' cannot be stored and is left out, with an error.
std::string FormatInventoryList(const OrderedMap<std::string, int32_t>& inventory);
// The stored text of a score table, e.g. "1:5400;2:12000".
std::string FormatScoreList(const OrderedMap<int32_t, int32_t>& score);

// Reads an inventory list in its stored order. A repeated item takes the
// later count (as if the counts had been set one after the other) and keeps
// its first place.
ProfileList<std::string> ParseInventoryList(std::string_view text);
// Reads a score list in its stored order. A repeated level keeps the best of
// its scores, since a best score never goes down, and keeps its first place.
ProfileList<int32_t> ParseScoreList(std::string_view text);
