#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/key_value_store.h"

// A store whose "disk" is a shared map: a second store opened on the same
// disk sees only what the first one flushed. Used by tests and the headless game.
class MemoryKeyValueStore : public KeyValueStore {
 public:
  using Disk = std::map<std::string, Value>;

  MemoryKeyValueStore() : disk_(std::make_shared<Disk>()) {}
  explicit MemoryKeyValueStore(std::shared_ptr<Disk> disk) : disk_(std::move(disk)) {}

  const std::shared_ptr<Disk>& disk() const { return disk_; }

 protected:
  std::optional<Value> ReadStored(const std::string& key) const override;
  bool WriteStored(const Batch& batch) override;

 private:
  std::shared_ptr<Disk> disk_;
};
