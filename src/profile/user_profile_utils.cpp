/*
 * Writes a profile as six key-value entries and rebuilds one from them. Reading goes entry by
 * entry: a typed reader fetches the value, a further step checks its range or format, and what
 * fails goes through KeepAside, which backs up the stored value and logs it. A single value that
 * fails leaves its field as UserProfile initialised it, while a list keeps its readable elements.
 * A store that fails to answer is a separate case: it marks the whole profile, and the writer then
 * refuses it.
 */
#include "profile/user_profile_utils.h"

#include <limits>

#include "platform/log.h"
#include "profile/packed_date.h"
#include "profile/parse_decimal.h"
#include "profile/profile_list.h"

namespace {
const std::string kName = "Profile_name";
const std::string kCurrentLevel = "Profile_current_level";
const std::string kLastSave = "Profile_last_save";
const std::string kNextLiveTime = "Profile_next_live_time";
const std::string kInventory = "Profile_inventory";
const std::string kScore = "Profile_score";

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string DescribeValue(const KeyValueStore::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value))
    return "integer " + std::to_string(*number);
  return "text " + Quoted(std::get<std::string>(value));
}

// Copies a stored value aside before the next write replaces it, and says so.
// An older copy of something else under the backup key is kept too.
void KeepAside(KeyValueStore& store, const std::string& key, const KeyValueStore::Value& value,
               Log::Level level, const std::string& problem, const std::string& outcome) {
  std::string backup = key + "_damaged";
  // Stops at the first backup key that is free or already holds this same value, so starting
  // repeatedly with one damaged entry adds no further copies. If "Profile_score_damaged" holds
  // something else, "Profile_score_damaged_2" is tried next.
  for (int copy = 2;; ++copy) {
    auto held = store.Get(backup);
    if (!held || *held == value) break;
    backup = key + "_damaged_" + std::to_string(copy);
  }
  // The copy keeps the value's type, integer or text, so that the comparison above can match it on
  // a later read.
  if (const auto* number = std::get_if<int64_t>(&value))
    store.SetInt(backup, *number);
  else
    store.SetString(backup, std::get<std::string>(value));
  Log::Write(level, "Save entry " + Quoted(key) + " " + problem + " (stored " +
                        DescribeValue(value) + "); " + outcome + "; the stored value is kept as " +
                        Quoted(backup) + ".");
}

void Damaged(KeyValueStore& store, const std::string& key, const KeyValueStore::Value& value,
             const std::string& problem) {
  KeepAside(store, key, value, Log::Level::Error, problem, "it reads as its initial value");
}

// The text entry; empty when missing, or damaged because it holds an integer.
std::optional<std::string> ReadText(KeyValueStore& store, const std::string& key) {
  auto value = store.Get(key);
  if (!value) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&*value)) return *text;
  Damaged(store, key, *value, "holds an integer where text belongs");
  return std::nullopt;
}

std::optional<int64_t> ReadInteger(KeyValueStore& store, const std::string& key) {
  auto value = store.Get(key);
  if (!value) return std::nullopt;
  if (const auto* number = std::get_if<int64_t>(&*value)) return *number;
  Damaged(store, key, *value, "holds text where an integer belongs");
  return std::nullopt;
}

void ReadLevel(KeyValueStore& store, int32_t& level) {
  auto stored = ReadInteger(store, kCurrentLevel);
  if (!stored) return;
  // Checked while still 64 bits wide: a cast of 4294967297 would quietly become level 1.
  if (*stored < std::numeric_limits<int32_t>::min() ||
      *stored > std::numeric_limits<int32_t>::max()) {
    Damaged(store, kCurrentLevel, *stored, "is not a 32-bit level number");
    return;
  }
  // A store that never held the level answers 0: the first level is open.
  level = *stored == 0 ? 1 : static_cast<int32_t>(*stored);
}

void ReadDate(KeyValueStore& store, const std::string& key, DateTime& time) {
  auto text = ReadText(store, key);
  if (!text || text->empty()) return;
  // Encode sets bit 63 for a local time, so such a date is stored as a negative number and the
  // parse has to be signed and 64 bits wide.
  auto packed = ParseDecimal<int64_t>(*text);
  if (!packed) return Damaged(store, key, *text, "is not a 64-bit number");
  auto decoded = PackedDate::Decode(*packed);
  if (!decoded) return Damaged(store, key, *text, "is a date outside 0001-01-01 to 9999-12-31");
  time = *decoded;
}

// `keyWord` names what the list's keys are ("item", "level") in the log.
template <typename Key, typename Parse>
void ReadList(KeyValueStore& store, const std::string& key, OrderedMap<Key, int32_t>& map,
              Parse parse, const std::string& keyWord, const std::string& repeatOutcome) {
  auto text = ReadText(store, key);
  if (!text) return;
  ProfileList<Key> list = parse(*text);
  // Damage takes precedence: a list with both damaged and repeated elements gets one error, and
  // its repeats are merged without being named in the log. The one copy of the text covers both.
  if (!list.damage.empty())
    KeepAside(store, key, *text, Log::Level::Error, "is damaged: " + list.damage,
              "those elements are left out and the others kept");
  else if (!list.repeated.empty()) {
    std::string names;
    for (const auto& name : list.repeated)
      names += (names.empty() ? "" : ", ") + keyWord + " " + name;
    // Merging loses the counts that did not win, and the next profile write stores the merged
    // list, so the original text is put aside first.
    KeepAside(store, key, *text, Log::Level::Warning, "repeats " + names, repeatOutcome);
  }
  map = std::move(list.entries);
}
}  // namespace

bool UserProfileUtils::WriteProfileOnDevice(UserProfile& profile, KeyValueStore& store) {
  // Tested before the first Set call, so that not even a buffered value can replace the stored
  // progress at a later flush.
  if (profile.unreadSave) {
    Log::Error(
        "The profile was not saved: the save could not be read when the game started, and "
        "writing now would replace the progress it holds.");
    return false;
  }
  store.SetString(kName, profile.name);
  store.SetInt(kCurrentLevel, profile.current_level);
  // Set before encoding so that memory and store get the same time; it keeps the new value even
  // when the flush below fails.
  profile.lastSave = DateTime::UtcNow();
  store.SetString(kLastSave, std::to_string(PackedDate::Encode(profile.lastSave)));
  store.SetString(kNextLiveTime, std::to_string(PackedDate::Encode(profile.next_live_time)));
  store.SetString(kInventory, FormatInventoryList(profile.inventory));
  store.SetString(kScore, FormatScoreList(profile.score));
  if (store.Flush()) return true;
  Log::Error("The profile could not be saved: the store refused to write it; it stays buffered.");
  return false;
}

UserProfile UserProfileUtils::ReadProfileFromDevice(KeyValueStore& store) {
  UserProfile profile;
  // The counter is compared before and after all six reads, so one failure marks the whole
  // profile, while failures from earlier use of the store do not.
  const int failuresBefore = store.readFailures();
  if (auto name = ReadText(store, kName)) profile.name = *name;
  ReadLevel(store, profile.current_level);
  ReadDate(store, kLastSave, profile.lastSave);
  ReadDate(store, kNextLiveTime, profile.next_live_time);
  ReadList(store, kInventory, profile.inventory, ParseInventoryList, "item",
           "each repeated item takes its later count");
  ReadList(store, kScore, profile.score, ParseScoreList, "level",
           "each repeated level keeps its best score");
  if (store.readFailures() != failuresBefore) {
    profile.unreadSave = true;
    Log::Error(
        "The save could not be read; this session plays without it and will not write over it.");
  }
  return profile;
}
