#include "board/field.h"

#include <array>

#include "core/cell_codes.h"
#include "core/session_state.h"
#include "platform/random.h"

Field::Field(int width_, int height_)
    : width(width_),
      height(height_),
      slots(width_, height_),
      teleport(width_, height_),
      generator(width_, height_),
      sugarDrop(width_, height_),
      chips(width_, height_),
      powerUps(width_, height_),
      blocks(width_, height_),
      jellies(width_, height_),
      wallsH(width_, height_),
      wallsV(width_, height_),
      matchesAny(width_, height_) {}

void Field::FirstChipGeneration() {
  using namespace cell_code;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      int32_t& code = chips(x, y);
      if (!slots(x, y) || (blocks(x, y) > kNoBlock && blocks(x, y) != kBranch)) code = kNoChip;
      // A branch always wraps a chip.
      if (blocks(x, y) == kBranch && code == kNoChip) code = kRandomChip;
    }
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (chips(x, y) == kRandomChip) NewRandomChip(x, y, true);
  // Level colours 1..6 become the colour indices 0..5.
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (chips(x, y) > kRandomChip && chips(x, y) != kStone) chips(x, y) -= kFirstLevelColour;
  // A random cyclic arrangement: no colour keeps its place.
  std::array<int, 6> mask{0, 1, 2, 3, 4, 5};
  for (int k = 5; k >= 1; --k) std::swap(mask[k], mask[Random::Range(0, k)]);
  if (SessionState::main) SessionState::main->colorMask = mask;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (chips(x, y) > kNoChip && chips(x, y) != kStone) chips(x, y) = mask[chips(x, y)];
}

void Field::NewRandomChip(int x, int y, bool unmatching) {
  int32_t& code = chips(x, y);
  if (code == cell_code::kNoChip) return;
  // Beside a power-up that matches every colour, the chip across it would make
  // a ready line of three with it.
  auto across = [&](int dx, int dy) {
    return Inside(x + dx, y + dy) && matchesAny(x + dx, y + dy) ? GetChip(x + 2 * dx, y + 2 * dy)
                                                                : cell_code::kRandomChip;
  };
  auto sharesColour = [&](int32_t c) {
    return c == GetChip(x, y + 1) || c == GetChip(x + 1, y) || c == GetChip(x, y - 1) ||
           c == GetChip(x - 1, y) || c == across(0, 1) || c == across(1, 0) || c == across(0, -1) ||
           c == across(-1, 0);
  };
  // With few colours the neighbours may hold every one; then the last draw stays.
  constexpr int kTries = 64;
  auto draw = [&] {
    return Random::Range(cell_code::kFirstLevelColour, cell_code::kFirstLevelColour + chipCount);
  };
  int32_t drawn = draw();
  for (int i = 0; unmatching && i < kTries && sharesColour(drawn); ++i) drawn = draw();
  code = drawn;
}
