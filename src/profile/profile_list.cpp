/*
 * Turns inventories and score tables into "key:count" text and back. Each direction has one shared
 * template; for reading, the public functions supply what differs, namely how a key is parsed and
 * which count wins on a repeat. Parse does not reject a list as a whole: it returns what it could
 * read with notes on damage and repeats, and leaves acting on them to the caller.
 */
#include "profile/profile_list.h"

#include <algorithm>

#include "platform/log.h"
#include "profile/parse_decimal.h"

namespace {
std::string KeyText(const std::string& key) {
  return key;
}
std::string KeyText(int32_t key) {
  return std::to_string(key);
}

// An empty map gives empty text, which Parse turns back into an empty list with no damage.
template <typename Key>
std::string Format(const OrderedMap<Key, int32_t>& map) {
  std::string text;
  for (const auto& [key, count] : map) {
    if (!text.empty()) text += ';';
    text += KeyText(key) + ':' + std::to_string(count);
  }
  return text;
}

template <typename Key, typename ParseKey, typename Merge>
ProfileList<Key> Parse(std::string_view text, ParseKey parseKey, Merge merge) {
  ProfileList<Key> list;
  if (text.empty()) return list;
  // One damaged element costs only itself, not the items beside it.
  auto damaged = [&list](size_t number, std::string_view element, std::string_view problem) {
    if (!list.damage.empty()) list.damage += ", ";
    list.damage += "element " + std::to_string(number) + " \"" + std::string(element) + "\" " +
                   std::string(problem);
  };
  size_t number = 0;
  // `<=` lets an empty last element be seen: in "live:5;" the second pass starts at 7, the text's
  // size, and reports element 2 as damaged. Without a trailing ';' the last `end` is the size, so
  // `start` goes one past it and the loop stops.
  for (size_t start = 0; start <= text.size(); ++number) {
    size_t end = std::min(text.find(';', start), text.size());
    std::string_view element = text.substr(start, end - start);
    start = end + 1;

    size_t colon = element.find(':');
    if (colon == std::string_view::npos) {
      damaged(number + 1, element, "has no ':'");
      continue;
    }
    std::string_view keyText = element.substr(0, colon);
    // Pieces after a second ':' are ignored, as the game always did.
    std::string_view countText = element.substr(colon + 1);
    countText = countText.substr(0, countText.find(':'));

    auto key = parseKey(keyText);
    auto count = ParseDecimal<int32_t>(countText);
    // Only a score key can fail to parse; the inventory's parser takes any name, even an empty
    // one, so the message speaks of a level.
    if (!key || !count) {
      damaged(number + 1, element,
              !key ? "has a level that is not a 32-bit number"
                   : "has a count that is not a 32-bit number");
      continue;
    }

    // Writing to a key that exists leaves its place unchanged. For "3:500;3:200" a score list
    // keeps 500, while an inventory with the same text keeps 200.
    if (const int32_t* existing = list.entries.Find(*key)) {
      std::string repeated = KeyText(*key);
      if (std::find(list.repeated.begin(), list.repeated.end(), repeated) == list.repeated.end())
        list.repeated.push_back(repeated);
      list.entries[*key] = merge(*existing, *count);
    } else {
      list.entries[*key] = *count;
    }
  }
  return list;
}
}  // namespace

std::string FormatInventoryList(const OrderedMap<std::string, int32_t>& inventory) {
  // A name holding a separator would make the whole list unreadable at the
  // next start; leaving that one item out keeps the others.
  OrderedMap<std::string, int32_t> storable;
  for (const auto& [name, count] : inventory) {
    if (name.find_first_of(":;") == std::string::npos) {
      storable[name] = count;
      continue;
    }
    Log::Error("Item \"" + name + "\" is not saved: an item name cannot contain ':' or ';'.");
  }
  return Format(storable);
}

std::string FormatScoreList(const OrderedMap<int32_t, int32_t>& score) {
  return Format(score);
}

ProfileList<std::string> ParseInventoryList(std::string_view text) {
  return Parse<std::string>(
      text, [](std::string_view name) { return std::optional<std::string>(name); },
      [](int32_t, int32_t later) { return later; });
}

ProfileList<int32_t> ParseScoreList(std::string_view text) {
  return Parse<int32_t>(text, ParseDecimal<int32_t>,
                        [](int32_t stored, int32_t later) { return std::max(stored, later); });
}
