/*
 * Finds the line and 2 x 2 matches through one cell, or through each cell of the board in a single
 * pass. The single-cell methods read the live board, while BoardSolutions reads a snapshot. Both
 * kinds go through LineOf and SquareOf, which check the chip and hand it to Line or Square, or to
 * Wildcard if it fits every colour. Wildcard changes the chip's id while it works, so other code
 * must not read ids in the middle of an analysis.
 */
#include <array>

#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/chip.h"
#include "core/level_profile.h"
#include "core/session_state.h"

// Line and square analysis of one cell. Lines and squares are walked by
// coordinates, not through the neighbour graph, so a line runs across a wall.

namespace {

constexpr int kWildcard = 10;
constexpr int kSide = LevelProfile::maxSize;

// What the analysis sees of the board: the chip of each cell that is ready to
// match. A whole-board pass takes a snapshot, so each chip is asked once.
class MatchView {
 public:
  static MatchView Live() { return MatchView(false); }
  static MatchView Snapshot() {
    MatchView view(true);
    for (Slot* slot : Slot::all) {
      // Slots off the grid have no place in the array and are left out; writing them would run
      // past its bounds or into another cell.
      if (slot->x < 0 || slot->y < 0 || slot->x >= kSide || slot->y >= kSide) continue;
      Chip* chip = slot->GetChip();
      view.cells_[slot->x + kSide * slot->y] = chip && chip->IsMatcheble() ? chip : nullptr;
    }
    return view;
  }
  Chip* At(int x, int y) const {
    // The live view asks the slot map on each call and so also sees slots off the grid, for which
    // a snapshot gives null.
    if (!snapshot_) {
      const Slot* slot = Slot::GetSlot(x, y);
      Chip* chip = slot ? slot->GetChip() : nullptr;
      return chip && chip->IsMatcheble() ? chip : nullptr;
    }
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) return nullptr;
    return cells_[x + kSide * y];
  }

 private:
  explicit MatchView(bool snapshot) : snapshot_(snapshot) {}
  bool snapshot_;
  std::array<Chip*, kSide * kSide> cells_{};
};

// The chip at (x, y) when it can join a match of colour `id`.
Chip* Partner(const MatchView& view, int x, int y, int id) {
  // A wildcard between two chips of colour 2 counts as colour 2, so the three form a line.
  Chip* chip = view.At(x, y);
  return chip && (chip->id == id || chip->id == kWildcard) ? chip : nullptr;
}

// Steps of the straight sides, in the order of Util::straightSides.
constexpr std::array<int2, 4> kStraight{int2{0, 1}, int2{0, -1}, int2{1, 0}, int2{-1, 0}};
// From each straight side, the three cells of its square, turning clockwise.
constexpr std::array<std::array<int2, 3>, 4> kSquares{
    std::array<int2, 3>{int2{0, 1}, int2{1, 1}, int2{1, 0}},
    std::array<int2, 3>{int2{0, -1}, int2{-1, -1}, int2{-1, 0}},
    std::array<int2, 3>{int2{1, 0}, int2{1, -1}, int2{0, -1}},
    std::array<int2, 3>{int2{-1, 0}, int2{-1, 1}, int2{0, 1}}};

// Count and potential are worked out from the chip list, so the list must be complete, starting
// chip included, before this is called.
Solution Finish(Solution solution, const Slot& slot, int id) {
  solution.count = static_cast<int>(solution.chips.size());
  solution.x = slot.x;
  solution.y = slot.y;
  solution.id = id;
  solution.potential = 0;
  for (const Chip* chip : solution.chips) solution.potential += chip->GetPotencial();
  return solution;
}

std::optional<Solution> Line(const MatchView& view, const Slot& slot, Chip* chip) {
  // Chips collected per side, in the order of Util::straightSides.
  std::array<std::array<Chip*, kSide>, 4> arms;
  // Tells how many entries of each arm are filled. The arms themselves are not initialised, so
  // nothing past these lengths may be read.
  std::array<int, 4> lengths{};
  for (int d = 0; d < 4; ++d) {
    const int2 step = kStraight[d];
    // Starts at 1 to leave out the chip itself, and takes at most kSide - 1 steps, so an arm
    // cannot overflow.
    for (int a = 1; a < kSide; ++a) {
      Chip* partner = Partner(view, slot.x + a * step.x, slot.y + a * step.y, chip->id);
      if (!partner) break;
      arms[d][lengths[d]++] = partner;
    }
  }
  const int V = lengths[0] + lengths[1];
  const int H = lengths[2] + lengths[3];
  // H and V do not count the chip itself, so 2 means a line of three. One partner to the right and
  // one above give H = 1 and V = 1, a corner that is no match.
  if (H <= 1 && V <= 1) return std::nullopt;
  Solution solution;
  solution.h = H >= 2;
  solution.v = V >= 2;
  // An axis with a single partner adds nothing: H = 3 and V = 1 give 4 chips, not 5.
  solution.chips.reserve(1 + (solution.h ? H : 0) + (solution.v ? V : 0));
  solution.chips.push_back(chip);
  auto take = [&](int d) {
    for (int i = 0; i < lengths[d]; ++i) solution.chips.push_back(arms[d][i]);
  };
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

std::optional<Solution> Square(const MatchView& view, const Slot& slot, Chip* chip) {
  // The four squares around a cell visit 12 places but just 8 different cells, so 8 entries are
  // enough.
  std::array<Chip*, 8> q{};
  int n = 0;
  for (const auto& square : kSquares) {
    std::array<Chip*, 3> corner{};
    int taken = 0;
    for (int k = 0; k < 3; ++k) {
      corner[k] = Partner(view, slot.x + square[k].x, slot.y + square[k].y, chip->id);
      if (!corner[k]) break;
      ++taken;
    }
    // A square with a corner missing adds none of its chips, so n stays 0 until one is complete.
    if (taken < 3) continue;
    for (Chip* c : corner) {
      bool present = false;
      // Neighbouring squares share a cell. Two complete ones side by side bring 3 + 3 partners, of
      // which one is the same, so 5 are kept.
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

// With no session to ask, squares count as switched on.
bool SquaresOn() {
  return !SessionState::main || SessionState::main->squareCombination;
}

// A wildcard belongs to every colour: try each and keep the most valuable.
std::optional<Solution> Wildcard(const MatchView& view, const Slot& slot, Chip* chip, bool lines) {
  std::optional<Solution> best;
  for (int i = 0; i < 6; ++i) {
    // Line and Square take the colour from the chip's own id, so it plays each colour in turn, and
    // the solution keeps the colour tried. On equal potential the earlier find stays: the lower
    // colour, and a line before a square.
    chip->id = i;
    std::optional<Solution> found[2];
    if (lines) found[0] = Line(view, slot, chip);
    if (SquaresOn()) found[1] = Square(view, slot, chip);
    for (auto& f : found)
      if (f && (!best || f->potential > best->potential)) best = std::move(f);
  }
  // Gives the chip its wildcard id back. A return added inside the loop would leave it as a plain
  // colour.
  chip->id = kWildcard;
  return best;
}

Chip* Analysed(const MatchView& view, const SlotForChip& holder) {
  if (!holder.slot) return nullptr;
  Chip* chip = view.At(holder.slot->x, holder.slot->y);
  // The view must show the same chip that the holder has now, and a negative id takes no part in
  // matches.
  return chip && chip == holder.GetChip() && chip->id >= 0 ? chip : nullptr;
}

std::optional<Solution> LineOf(const MatchView& view, const SlotForChip& holder) {
  Chip* chip = Analysed(view, holder);
  if (!chip) return std::nullopt;
  // For a wildcard this also tries squares if they are switched on, so the result can be a square.
  if (chip->id == kWildcard) return Wildcard(view, *holder.slot, chip, true);
  return Line(view, *holder.slot, chip);
}

std::optional<Solution> SquareOf(const MatchView& view, const SlotForChip& holder) {
  if (!SquaresOn()) return std::nullopt;
  Chip* chip = Analysed(view, holder);
  if (!chip) return std::nullopt;
  // Lines are left out here, so a wildcard gives its best square or nothing.
  if (chip->id == kWildcard) return Wildcard(view, *holder.slot, chip, false);
  return Square(view, *holder.slot, chip);
}

}  // namespace

std::optional<Solution> SlotForChip::MatchAnaliz() const {
  return LineOf(MatchView::Live(), *this);
}

std::optional<Solution> SlotForChip::MatchSquareAnaliz() const {
  return SquareOf(MatchView::Live(), *this);
}

std::vector<Solution> SlotForChip::BoardSolutions() {
  const MatchView view = MatchView::Snapshot();
  std::vector<Solution> solutions;
  // Matches are not merged: a line of three plain chips comes back three times, once from each of
  // its cells.
  for (const Slot* slot : Slot::all) {
    const SlotForChip* holder = slot->slotForChip;
    if (!holder) continue;
    if (auto line = LineOf(view, *holder)) solutions.push_back(std::move(*line));
    if (auto square = SquareOf(view, *holder)) solutions.push_back(std::move(*square));
  }
  return solutions;
}
