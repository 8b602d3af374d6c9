/*
 * Finds the match that the chip of one cell belongs to, if there is one. Both SlotForChip methods
 * let Analysed reject chips that cannot match, then search with the chip's own colour or, for a
 * wildcard, with six colours in turn. Line walks outwards along the four sides and Square tests
 * groups of three neighbours; both collect chips through Partner and complete the result in
 * Finish. The cell's own chip comes first in the list.
 */
#include <array>

#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/chip.h"
#include "session/session_assistant.h"

// Line and square analysis of one cell. Lines and squares are walked by
// coordinates, not through the neighbour graph, so a line runs across a wall.

namespace {

// The id that joins a match of any colour. Wildcard replaces it with 0 to 5 while searching.
constexpr int kWildcard = 10;
using Solution = SessionAssistant::Solution;

// The chip at (x, y) when it can join a match of colour `id`.
Chip* Partner(int x, int y, int id) {
  const Slot* slot = Slot::GetSlot(x, y);
  Chip* chip = slot ? slot->GetChip() : nullptr;
  if (!chip || (chip->id != id && chip->id != kWildcard) || !chip->IsMatcheble()) return nullptr;
  return chip;
}

// Must come after the chips are collected, as count and potential are derived from them, the
// cell's own chip included: potentials 1, 1 and 5 give count 3 and potential 7.
Solution Finish(Solution solution, const Slot& slot, int id) {
  solution.count = static_cast<int>(solution.chips.size());
  solution.x = slot.x;
  solution.y = slot.y;
  solution.id = id;
  solution.potential = 0;
  for (const Chip* chip : solution.chips) solution.potential += chip->GetPotencial();
  return solution;
}

std::optional<Solution> Line(const Slot& slot, Chip* chip) {
  // Chips collected per side, in the order of Util::straightSides.
  std::array<std::array<Chip*, 12>, 4> arms{};
  std::array<int, 4> lengths{};
  for (int d = 0; d < 4; ++d) {
    const Side side = Util::straightSides[d];
    const int dx = Util::SideOffsetX(side);
    const int dy = Util::SideOffsetY(side);
    // Steps 1 to 11 fill at most 11 of an arm's 12 places; a longer reach needs larger arrays.
    for (int a = 1; a < 12; ++a) {
      Chip* partner = Partner(slot.x + a * dx, slot.y + a * dy, chip->id);
      if (!partner) break;
      arms[d][lengths[d]++] = partner;
    }
  }
  // Relies on Util::straightSides listing the vertical pair first and the horizontal pair second.
  const int V = lengths[0] + lengths[1];
  const int H = lengths[2] + lengths[3];
  // An axis needs two partners besides the centre. One on each side of it gives H = 2 and a line
  // of three; one beside and one above give H = 1 and V = 1, no match.
  if (H <= 1 && V <= 1) return std::nullopt;
  Solution solution;
  solution.h = H >= 2;
  solution.v = V >= 2;
  solution.chips.reserve(1 + (solution.h ? H : 0) + (solution.v ? V : 0));
  solution.chips.push_back(chip);
  auto take = [&](int d) {
    for (int i = 0; i < lengths[d]; ++i) solution.chips.push_back(arms[d][i]);
  };
  // An axis with a single partner is left out: H = 2 with V = 1 yields three chips, not four.
  if (solution.h) {
    take(2);
    take(3);
  }
  if (solution.v) {
    take(0);
    take(1);
  }
  return Finish(std::move(solution), slot, chip->id);
}

std::optional<Solution> Square(const Slot& slot, Chip* chip) {
  std::array<Chip*, 8> q{};
  int n = 0;
  for (Side d : Util::straightSides) {
    std::array<Chip*, 3> corner{};
    int taken = 0;
    for (int k = 0; k < 3; ++k) {
      const Side side = Util::RotateSide(d, k);
      corner[k] =
          Partner(slot.x + Util::SideOffsetX(side), slot.y + Util::SideOffsetY(side), chip->id);
      if (!corner[k]) break;
      ++taken;
    }
    if (taken < 3) continue;
    // Groups may share a neighbour, which must count once. Two full groups with one chip in common
    // give 5 partners, so the count is 6 with the centre.
    for (Chip* c : corner) {
      bool present = false;
      for (int i = 0; i < n; ++i) present = present || q[i] == c;
      if (!present) q[n++] = c;
    }
  }
  if (n < 3) return std::nullopt;
  Solution solution;
  solution.q = true;
  solution.chips.reserve(1 + n);
  solution.chips.push_back(chip);
  for (int i = 0; i < n; ++i) solution.chips.push_back(q[i]);
  return Finish(std::move(solution), slot, chip->id);
}

bool SquaresOn() {
  return !SessionAssistant::main || SessionAssistant::main->squareCombination;
}

// A wildcard belongs to every colour: try each and keep the most valuable.
std::optional<Solution> Wildcard(const Slot& slot, Chip* chip, bool lines) {
  std::optional<Solution> best;
  for (int i = 0; i < 6; ++i) {
    // Line and Square read the colour from the chip itself, so it wears each one in turn. Its own
    // id must be put back before returning, or the wildcard would stay coloured. On equal
    // potential the earlier find stays: the lower colour, and the line before the square.
    chip->id = i;
    std::optional<Solution> found[2];
    if (lines) found[0] = Line(slot, chip);
    if (SquaresOn()) found[1] = Square(slot, chip);
    for (auto& f : found)
      if (f && (!best || f->potential > best->potential)) best = std::move(f);
  }
  chip->id = kWildcard;
  return best;
}

Chip* Analysed(const SlotForChip& holder) {
  Chip* chip = holder.GetChip();
  if (!chip || !holder.slot || !chip->IsMatcheble() || chip->id < 0) return nullptr;
  return chip;
}

}  // namespace

// For a wildcard this search weighs squares too when they are on, so the solution may be a square.
std::optional<SessionAssistant::Solution> SlotForChip::MatchAnaliz() const {
  Chip* chip = Analysed(*this);
  if (!chip) return std::nullopt;
  if (chip->id == kWildcard) return Wildcard(*slot, chip, true);
  return Line(*slot, chip);
}

std::optional<SessionAssistant::Solution> SlotForChip::MatchSquareAnaliz() const {
  if (!SquaresOn()) return std::nullopt;
  Chip* chip = Analysed(*this);
  if (!chip) return std::nullopt;
  if (chip->id == kWildcard) return Wildcard(*slot, chip, false);
  return Square(*slot, chip);
}
