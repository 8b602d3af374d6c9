/*
 * Scores each candidate move by playing it out on a copy of the board, then picks one of the best
 * at random. For each move, Outcome swaps the two chips and repeats three steps until no line is
 * left: MarkLines finds the lines, the marked cells are scored and emptied, and Fall closes the
 * gaps. The level's goal and its wanted colours come from the global level profile and session,
 * which are only read.
 */
#include "sim/lookahead_bot.h"

#include <algorithm>

#include "board/field_assistant.h"
#include "core/level_profile.h"
#include "core/session_state.h"

namespace {

constexpr int kEmpty = -1;
constexpr int kGoalWeight = 3;
constexpr int kMaxCascades = 20;

// MarkLines also asks about cells just off the board, so it relies on GetSlot being false there;
// blocks is then not read.
bool Movable(const Field& f, int x, int y) {
  return f.GetSlot(x, y) && f.blocks(x, y) < 1;
}

// Marks every cell of a straight line of three or more equal chips.
int MarkLines(const Field& f, std::vector<bool>& marked) {
  int found = 0;
  auto scan = [&](int dx, int dy) {
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) {
        const int id = f.GetChip(x, y);
        if (id < 0 || !Movable(f, x, y)) continue;
        // Only the first cell of a run starts a count. With equal chips at x = 1 to 4, x = 1
        // measures length 4 and the other three are skipped.
        if (Movable(f, x - dx, y - dy) && f.GetChip(x - dx, y - dy) == id) continue;
        int length = 1;
        while (Movable(f, x + dx * length, y + dy * length) &&
               f.GetChip(x + dx * length, y + dy * length) == id)
          ++length;
        if (length < 3) continue;
        ++found;
        for (int i = 0; i < length; ++i) marked[(x + dx * i) + f.width * (y + dy * i)] = true;
      }
  };
  scan(1, 0);
  scan(0, 1);
  return found;
}

// Chips fall straight down through free slots; what would come in is unknown.
void Fall(Field& f) {
  // Row 0 is the bottom, and `to` is the lowest cell a chip can still land on. A column of empty,
  // 3, empty, 5 becomes 3, 5, empty, empty. A blocked or missing cell moves `to` above itself, so
  // no chip passes it.
  for (int x = 0; x < f.width; ++x) {
    int to = 0;
    for (int y = 0; y < f.height; ++y) {
      if (!Movable(f, x, y)) {
        to = y + 1;
        continue;
      }
      const int id = f.chips(x, y);
      if (id == kEmpty) continue;
      // Emptied before the write below, because a chip with nothing free under it lands on its own
      // cell.
      f.chips(x, y) = kEmpty;
      while (to < y && !Movable(f, x, to)) ++to;
      f.chips(x, to++) = id;
    }
  }
}

bool WantedColour(int id) {
  const SessionState* session = SessionState::main;
  if (!session || id < 0 || id >= static_cast<int>(session->countOfEachTargetCount.size()))
    return false;
  return session->countOfEachTargetCount[static_cast<size_t>(id)] > 0;
}

}  // namespace

int LookaheadBot::Outcome(Field& f, const Move& move) {
  std::swap(f.chips(move.fromX, move.fromY), f.chips(move.toX, move.toY));
  const FieldTarget goal = LevelProfile::main ? LevelProfile::main->target : FieldTarget::None;
  int value = move.potencial;
  // No chips are added, so the lines run out by themselves; the constant caps the rounds.
  for (int cascade = 0; cascade < kMaxCascades; ++cascade) {
    std::vector<bool> marked(static_cast<size_t>(f.width * f.height));
    if (MarkLines(f, marked) == 0) break;
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) {
        if (!marked[x + f.width * y]) continue;
        // A cell where two lines cross is marked once and so counts once. On a jelly level, three
        // cleared chips that all lie on jelly add 3 * (1 + 3) = 12.
        value += 1;
        if (goal == FieldTarget::Color && WantedColour(f.chips(x, y))) value += kGoalWeight;
        if (goal == FieldTarget::Jelly && f.jellies(x, y) > 0) {
          value += kGoalWeight;
          f.jellies(x, y) -= 1;
        }
        if (goal == FieldTarget::Block)
          for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (f.Inside(x + dx, y + dy) && f.blocks(x + dx, y + dy) > 0) {
              value += kGoalWeight;
              // A block beside two cleared cells is hit twice while it has layers left. At 0 the
              // cell becomes movable, so chips can fall into it in this same round.
              f.blocks(x + dx, y + dy) -= 1;
            }
        f.chips(x, y) = kEmpty;
      }
    Fall(f);
  }
  return value;
}

// `moves` must not be empty, and the returned reference points into it. Without a board to copy,
// the pick is purely random.
const Move& LookaheadBot::Choose(const std::vector<Move>& moves, std::mt19937_64& random) {
  const FieldAssistant* board = FieldAssistant::main;
  if (!board || !board->field) return moves[PickOne(moves.size(), random)];
  std::vector<const Move*> top;
  int best = 0;
  for (const Move& move : moves) {
    Field copy = *board->field;
    const int value = Outcome(copy, move);
    // The empty check lets the first move set `best` whatever its value, even below 0.
    if (top.empty() || value > best) {
      top.assign(1, &move);
      best = value;
    } else if (value == best) {
      top.push_back(&move);
    }
  }
  return *top[PickOne(top.size(), random)];
}
