#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Whether two short texts are the same, compared in place eight characters at
// a time: for names checked every frame (a sprite's picture, a renderer's
// layer), where a call out to the library's compare costs more than the compare.
inline bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  size_t i = 0;
  for (; i + 8 <= a.size(); i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) return false;
  }
  for (; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}
