#pragma once

#include <cstddef>
#include <vector>

// Drops the gaps (nullptr) of `items` and the entries of `keys` beside them,
// keeping the order of the rest: lists that leave a gap where an entry goes
// and close them all at once.
template <class T, class Key>
void CloseGaps(std::vector<T*>& items, std::vector<Key>& keys) {
  size_t kept = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) {
      items[kept] = items[i];
      keys[kept] = keys[i];
      ++kept;
    }
  items.resize(kept);
  keys.resize(kept);
}
