/*
 * Lists the swaps a player could make by trying them on the real board. FindMoves visits
 * neighbouring pairs, exchanges their chips with AnalizSwap, rates the matches at both ends and
 * exchanges them back, so a trial has to be undone before the next begins. FindStandingMoves then
 * drops the moves whose potencial is not positive.
 */
#include "board/field_assistant.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "chips/chip.h"
#include "core/level_profile.h"
#include "platform/game_object.h"
#include "powerups/bomb_mix_effect.h"
#include "session/session_assistant.h"

namespace {

using Solution = SessionAssistant::Solution;

// The better match at one end of a trial swap: the square wins only when worth more.
std::optional<Solution> BestAt(const SlotForChip& holder) {
  std::optional<Solution> best = holder.MatchAnaliz();
  std::optional<Solution> square = holder.MatchSquareAnaliz();
  // A missing line match counts as 0, so a square needs a potential above 0; on a tie the line
  // stays.
  const int line = best ? best->potential : 0;
  if (square && square->potential > line) best = std::move(square);
  return best;
}

std::string KindAt(const SlotForChip& holder) {
  const Chip* chip = holder.GetChip();
  return chip ? chip->chipType : "SimpleChip";
}

// A pair of neighbouring cells a swap could exchange.
bool Candidate(const Field& f, int x, int y, int tx, int ty, bool wall) {
  return f.slots(x, y) && f.slots(tx, ty) && f.blocks(x, y) < 1 && f.blocks(tx, ty) < 1 &&
         f.chips(x, y) != f.chips(tx, ty) && !wall;
}

Vector3 LocalPosition(const SlotForChip* holder) {
  const Chip* chip = holder ? holder->GetChip() : nullptr;
  return chip ? chip->transform().localPosition : Vector3{};
}

void RestoreLocalPosition(SlotForChip* holder, Vector3 position) {
  if (Chip* chip = holder ? holder->GetChip() : nullptr) chip->transform().localPosition = position;
}

}  // namespace

// Its own inverse: a second call with the same move puts both chips back. When a cell, holder or
// chip is missing, nothing changes.
void SessionAssistant::AnalizSwap(const Move& move) {
  Slot* from = Slot::GetSlot(move.fromX, move.fromY);
  Slot* to = Slot::GetSlot(move.toX, move.toY);
  if (!from || !to || !from->slotForChip || !to->slotForChip) return;
  Chip* a = from->slotForChip->GetChip();
  Chip* b = to->slotForChip->GetChip();
  if (!a || !b) return;
  from->slotForChip->SetChip(b);
  to->slotForChip->SetChip(a);
}

std::vector<SessionAssistant::Move> SessionAssistant::FindMoves() {
  std::vector<Move> moves;
  FieldAssistant* fields = FieldAssistant::main;
  if (!fields || !fields->gameObject()->activeInHierarchy() || !fields->field ||
      !LevelProfile::main)
    return moves;
  const Field& f = *fields->field;
  auto evaluate = [&](int x, int y, int tx, int ty) {
    Move move;
    move.fromX = x;
    move.fromY = y;
    move.toX = tx;
    move.toY = ty;
    SlotForChip* a = Slot::GetSlot(x, y) ? Slot::GetSlot(x, y)->slotForChip : nullptr;
    SlotForChip* b = Slot::GetSlot(tx, ty) ? Slot::GetSlot(tx, ty)->slotForChip : nullptr;
    if (!a || !b) return;
    // The trial exchange re-parents the chips twice; their resting offsets are put back
    // exactly so that no chip starts moving because of rounding.
    const Vector3 restA = LocalPosition(a);
    const Vector3 restB = LocalPosition(b);
    AnalizSwap(move);
    // Read after the exchange, so tA is the kind that came from b, and tB below the kind that came
    // from a.
    const std::string tA = KindAt(*a);
    std::optional<Solution> atA = BestAt(*a);
    const int pA = atA ? atA->potential : 0;
    const std::string tB = KindAt(*b);
    std::optional<Solution> atB = BestAt(*b);
    const int pB = atB ? atB->potential : 0;
    // Ends worth 2 and 5 give a potencial of 7, while solution keeps the match worth 5; a tie
    // keeps the one at a.
    move.potencial = pA + pB;
    if (atA && atB)
      move.solution = pA < pB ? std::move(atB) : std::move(atA);
    else
      move.solution = atA ? std::move(atA) : std::move(atB);
    // The solution holds chip pointers, so after this its chips stand where they were before the
    // swap, which is where the hint flashes them.
    AnalizSwap(move);
    RestoreLocalPosition(a, restA);
    RestoreLocalPosition(b, restB);
    if (BombMixEffect::ContainsPair(tA, tB)) move.potencial += 100;
    // Two special chips are listed even when they rate 0 and have no solution, so users of
    // solution must test it first.
    if (move.potencial > 0 || (tA != "SimpleChip" && tB != "SimpleChip"))
      moves.push_back(std::move(move));
  };
  // Pairs run towards x + 1 and then y + 1, so none is visited twice: a 3 by 3 field has 6 + 6 =
  // 12.
  for (int x = 0; x + 1 < f.width; ++x)
    for (int y = 0; y < f.height; ++y)
      if (Candidate(f, x, y, x + 1, y, f.wallsV(x, y))) evaluate(x, y, x + 1, y);
  for (int x = 0; x < f.width; ++x)
    for (int y = 0; y + 1 < f.height; ++y)
      if (Candidate(f, x, y, x, y + 1, f.wallsH(x, y))) evaluate(x, y, x, y + 1);
  return moves;
}

std::vector<SessionAssistant::Move> SessionAssistant::FindStandingMoves() {
  std::vector<Move> moves = FindMoves();
  std::erase_if(moves, [](const Move& move) { return move.potencial <= 0; });
  return moves;
}
