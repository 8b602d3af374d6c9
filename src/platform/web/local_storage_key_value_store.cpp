/*
 * Stores save values as tagged strings through the page's SugarWeb.storage. Encode puts a
 * two-character tag before the value, and Decode uses it to restore the type. Reads fetch one key
 * at a time, while a write sends the whole batch as one JSON text, whose single result decides
 * whether the flush succeeded.
 */
#include "platform/web/local_storage_key_value_store.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/log.h"

// clang-format off
EM_JS(int, sugar_storage_available, (), { return SugarWeb.storage.available(); });
// The stored text of `key` in memory the caller frees, or null when missing.
EM_JS(char*, sugar_storage_get, (const char* key), {
  var value = SugarWeb.storage.get(UTF8ToString(key));
  if (value === null) return 0;
  var size = lengthBytesUTF8(value) + 1;
  var copy = _malloc(size);
  stringToUTF8(value, copy, size);
  return copy;
});
EM_JS(int, sugar_storage_write, (const char* batch), {
  return SugarWeb.storage.write(UTF8ToString(batch));
});
// clang-format on

namespace {
constexpr const char* kNumber = "i:";
constexpr const char* kText = "s:";
}  // namespace

bool LocalStorageKeyValueStore::Available() {
  return sugar_storage_available() != 0;
}

std::string LocalStorageKeyValueStore::Encode(const Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return kNumber + std::to_string(*number);
  return kText + std::get<std::string>(value);
}

KeyValueStore::Value LocalStorageKeyValueStore::Decode(const std::string& stored) {
  // Only the leading tag counts: the text "i:5" is stored as "s:i:5" and comes back as text, not
  // as a number.
  if (stored.rfind(kText, 0) == 0) return stored.substr(2);
  if (stored.rfind(kNumber, 0) == 0 && stored.size() > 2) {
    const char* digits = stored.c_str() + 2;
    char* end = nullptr;
    // strtoll reports overflow through errno but never resets it, so an old error would make a
    // good number look bad. A number out of range falls through and is returned as text, tag
    // included.
    errno = 0;
    const long long number = std::strtoll(digits, &end, 10);
    // strtoll would also accept leading spaces or a plus sign; this check leaves "i: 5" and "i:+5"
    // as text.
    const bool plain = digits[0] == '-' || std::isdigit(static_cast<unsigned char>(digits[0]));
    if (plain && errno == 0 && *end == '\0' && end != digits) return static_cast<int64_t>(number);
  }
  return stored;
}

std::optional<KeyValueStore::Value> LocalStorageKeyValueStore::ReadStored(
    const std::string& key) const {
  char* stored = sugar_storage_get(key.c_str());
  if (!stored) return std::nullopt;
  Value value = Decode(stored);
  // The buffer came from _malloc on the JavaScript side. Decode has worked on a std::string copy,
  // so nothing refers to it any more.
  std::free(stored);
  return value;
}

bool LocalStorageKeyValueStore::WriteStored(const Batch& batch) {
  // A change without a value is sent as null, which differs from the empty text "s:". Setting a to
  // 5 and giving b no value makes [["a","i:5"],["b",null]].
  nlohmann::json changes = nlohmann::json::array();
  for (const auto& [key, change] : batch.changes)
    changes.push_back({key, change ? nlohmann::json(Encode(*change)) : nlohmann::json(nullptr)});
  const nlohmann::json whole = {{"deleteAll", batch.deleteAll}, {"changes", changes}};
  // The page keeps text as Unicode: bytes that are not UTF-8 are saved as U+FFFD, not refused.
  const std::string text = whole.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (sugar_storage_write(text.c_str()) != 0) return true;
  Log::Error("the browser refused to save the game (its storage may be full); nothing was changed");
  return false;
}
