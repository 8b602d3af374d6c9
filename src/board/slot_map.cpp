/*
 * Keeps the slots in a list, a map by key and a grid by coordinates, which have to change
 * together. A slot's x and y must not change while it is held, because Remove works out its key
 * and grid place from them.
 */
#include "board/slot_map.h"

#include <algorithm>

#include "board/slot.h"

void SlotMap::Add(Slot* slot) {
  // The first slot under a key stays; a second one is ignored.
  if (!byKey_.emplace(slot->key(), slot).second) return;
  ordered_.push_back(slot);
  if (slot->x >= 0 && slot->y >= 0 && slot->x < kSide && slot->y < kSide)
    grid_[slot->x + kSide * slot->y] = slot;
  else
    ++outside_;
}

void SlotMap::Remove(Slot* slot) {
  auto it = byKey_.find(slot->key());
  // A slot that Add ignored must not take out the one that holds its key.
  if (it == byKey_.end() || it->second != slot) return;
  byKey_.erase(it);
  std::erase(ordered_, slot);
  if (slot->x >= 0 && slot->y >= 0 && slot->x < kSide && slot->y < kSide)
    grid_[slot->x + kSide * slot->y] = nullptr;
  else
    --outside_;
}

void SlotMap::Clear() {
  ordered_.clear();
  byKey_.clear();
  grid_.fill(nullptr);
  outside_ = 0;
}

Slot* SlotMap::Find(const std::string& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second;
}

Slot* SlotMap::FindOutside(int x, int y) const {
  return Find(Slot::Key(x, y));
}
