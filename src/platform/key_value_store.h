#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/service.h"

// Typed persistent entries. Writes are buffered until Flush, as on phones:
// what was not flushed is gone when the process dies. Current() is the
// platform's store the game reads and writes: an in-memory one until the
// backend installs its own.
class KeyValueStore : public Service<KeyValueStore> {
 public:
  using Value = std::variant<int64_t, std::string>;

  virtual ~KeyValueStore() = default;

  // The integer entry, or `fallback` when missing or stored as text.
  int64_t GetInt(const std::string& key, int64_t fallback = 0) const;
  // The text entry, or `fallback` when missing or stored as an integer.
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  bool HasKey(const std::string& key) const;
  // The raw entry, whatever its type; empty when missing.
  std::optional<Value> Get(const std::string& key) const;

  void SetInt(const std::string& key, int64_t value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes every buffered change to persistent storage in one go.
  // Returns false (and keeps the changes buffered) when storage refused them.
  bool Flush();

  // How many reads storage failed to answer (a lock held too long, a damaged
  // file). Such a read gives the fallback, but it does not mean the entry is
  // missing: compare the count before and after reading what must not be lost.
  int readFailures() const { return readFailures_; }

 protected:
  // A pending change: a value, or nullopt for a deletion.
  using Change = std::optional<Value>;
  struct Batch {
    bool deleteAll = false;
    std::map<std::string, Change> changes;
  };

  // Empty when the entry is missing; a read storage could not answer calls
  // NoteReadFailure as well.
  virtual std::optional<Value> ReadStored(const std::string& key) const = 0;
  void NoteReadFailure() const { ++readFailures_; }
  // Applies a whole batch atomically; false when nothing was applied.
  virtual bool WriteStored(const Batch& batch) = 0;

 private:
  friend class Service<KeyValueStore>;
  static std::shared_ptr<KeyValueStore> MakeFallback();

  Batch pending_;
  mutable int readFailures_ = 0;
};
