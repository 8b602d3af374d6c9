#pragma once

#include <cstddef>
#include <functional>
#include <string>

// An unordered pair of power-up names: ("CrossBomb", "ColorBomb") equals
// ("ColorBomb", "CrossBomb").
struct BombPair {
  std::string a;
  std::string b;

  friend bool operator==(const BombPair& x, const BombPair& y) {
    return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
  }
};

// The sum of the two names' hashes, whatever their order.
template <>
struct std::hash<BombPair> {
  std::size_t operator()(const BombPair& p) const noexcept {
    return std::hash<std::string>{}(p.a) + std::hash<std::string>{}(p.b);
  }
};
