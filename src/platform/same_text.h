#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Whether two short texts are the same, compared in place a word at a time:
// for names checked every frame (a sprite's picture, a renderer's layer),
// where a call out to the library's compare costs more than the compare. The
// last word overlaps the one before, so no text ends in a loop of single
// characters (names of every length mix in one walk, and such loops guess wrong).
inline bool SameText(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  auto differ = [&]<class Word>(Word, size_t at) {
    Word u, v;
    std::memcpy(&u, x + at, sizeof u);
    std::memcpy(&v, y + at, sizeof v);
    return u ^ v;
  };
  if (n >= 8) {
    uint64_t d = differ(uint64_t{}, n - 8);
    for (size_t i = 0; i + 8 < n; i += 8) d |= differ(uint64_t{}, i);
    return d == 0;
  }
  if (n >= 4) return (differ(uint32_t{}, 0) | differ(uint32_t{}, n - 4)) == 0;
  if (n >= 2) return (differ(uint16_t{}, 0) | differ(uint16_t{}, n - 2)) == 0;
  return n == 0 || x[0] == y[0];
}
