/*
 * Reads look through the buffered batch before storage, so a caller sees its own writes at once,
 * while storage changes only in Flush. The typed getters and HasKey all rest on Get, and the
 * setters only edit the batch.
 */
#include "platform/key_value_store.h"

#include "platform/memory_key_value_store.h"

std::shared_ptr<KeyValueStore> KeyValueStore::MakeFallback() {
  return std::make_shared<MemoryKeyValueStore>();
}

std::optional<KeyValueStore::Value> KeyValueStore::Get(const std::string& key) const {
  // A buffered deletion is found here too and comes back as nullopt, so the old stored value stays
  // hidden.
  if (auto it = pending_.changes.find(key); it != pending_.changes.end()) return it->second;
  if (pending_.deleteAll) return std::nullopt;
  return ReadStored(key);
}

int64_t KeyValueStore::GetInt(const std::string& key, int64_t fallback) const {
  auto value = Get(key);
  if (value && std::holds_alternative<int64_t>(*value)) return std::get<int64_t>(*value);
  return fallback;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
  auto value = Get(key);
  if (value && std::holds_alternative<std::string>(*value)) return std::get<std::string>(*value);
  return fallback;
}

bool KeyValueStore::HasKey(const std::string& key) const {
  return Get(key).has_value();
}

void KeyValueStore::SetInt(const std::string& key, int64_t value) {
  pending_.changes[key] = value;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
  pending_.changes[key] = value;
}

void KeyValueStore::DeleteKey(const std::string& key) {
  pending_.changes[key] = std::nullopt;
}

void KeyValueStore::DeleteAll() {
  // Changes rank above deleteAll in Get, so earlier ones must go or they would outlive the wipe; a
  // value set afterwards is meant to.
  pending_.changes.clear();
  pending_.deleteAll = true;
}

bool KeyValueStore::Flush() {
  if (!pending_.deleteAll && pending_.changes.empty()) return true;
  if (!WriteStored(pending_)) return false;
  pending_ = Batch{};
  return true;
}
