#pragma once

#include <string>

#include "platform/key_value_store.h"

// The browser's save: a KeyValueStore kept in the page's localStorage, one
// entry per key under "sugar-seeds/". Values are written "i:<number>" or
// "s:<text>", so integers stay integers and the text "123" stays text. A flush
// is all or nothing: when the browser refuses one write, every entry the
// flush had changed is put back. An entry in neither form (edited by hand,
// cut short) is handed on as text, as the desktop save does with a value it
// cannot type: the profile keeps the raw value aside and reads the rest.
class LocalStorageKeyValueStore : public KeyValueStore {
 public:
  // False when the page may not use localStorage (a private window, a blocked site).
  static bool Available();

  // The stored form of a value, and the value of a stored form.
  static std::string Encode(const Value& value);
  static Value Decode(const std::string& stored);

 protected:
  std::optional<Value> ReadStored(const std::string& key) const override;
  bool WriteStored(const Batch& batch) override;
};
