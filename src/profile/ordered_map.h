#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

// A map that walks its entries in the order they were first added. The save
// lists are written in that order, so it must survive a write and a read.
// Entries are never removed.
template <typename Key, typename Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  // The value for `key`, or nullptr when there is no entry; never adds one.
  template <typename K>
  const Value* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  // The value for `key`, adding a value-initialised entry at the end when absent.
  Value& operator[](const Key& key) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, Value{});
    return entries_[it->second].second;
  }

  // Number of entries.
  std::size_t size() const { return entries_.size(); }
  // True when there are no entries.
  bool empty() const { return entries_.empty(); }
  // The entries as (key, value) pairs, in order of first insertion.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Equal when the same entries appear in the same order.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
    return a.entries_ == b.entries_;
  }

 private:
  std::vector<Entry> entries_;
  std::map<Key, std::size_t, std::less<>> index_;
};
