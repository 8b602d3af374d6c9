#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class Slot;

// The slots of the current board under their keys ("x_y"), walked in the order
// they were added, with a grid index for look-ups by coordinates.
class SlotMap {
 public:
  void Add(Slot* slot);
  void Remove(Slot* slot);
  void Clear();
  // The slot under `key`, or nullptr.
  Slot* Find(const std::string& key) const;
  // The slot at (x, y), or nullptr.
  Slot* At(int x, int y) const {
    if (x >= 0 && y >= 0 && x < kSide && y < kSide) return grid_[x + kSide * y];
    return outside_ > 0 ? FindOutside(x, y) : nullptr;
  }
  bool Contains(const std::string& key) const { return byKey_.count(key) > 0; }
  std::size_t size() const { return ordered_.size(); }
  bool empty() const { return ordered_.empty(); }
  auto begin() const { return ordered_.begin(); }
  auto end() const { return ordered_.end(); }
  const std::vector<Slot*>& ordered() const { return ordered_; }

 private:
  static constexpr int kSide = 12;
  Slot* FindOutside(int x, int y) const;

  std::vector<Slot*> ordered_;
  std::unordered_map<std::string, Slot*> byKey_;
  std::array<Slot*, kSide * kSide> grid_{};
  int outside_ = 0;  // slots placed off the 12 x 12 grid
};
