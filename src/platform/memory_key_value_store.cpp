/*
 * Reads and writes go straight to the map behind disk_; no read is noted as failed.
 */
#include "platform/memory_key_value_store.h"

std::optional<KeyValueStore::Value> MemoryKeyValueStore::ReadStored(const std::string& key) const {
  if (auto it = disk_->find(key); it != disk_->end()) return it->second;
  return std::nullopt;
}

bool MemoryKeyValueStore::WriteStored(const Batch& batch) {
  // Cleared before the changes, so entries set after DeleteAll survive it.
  if (batch.deleteAll) disk_->clear();
  for (const auto& [key, change] : batch.changes) {
    if (change)
      (*disk_)[key] = *change;
    else
      disk_->erase(key);
  }
  return true;
}
