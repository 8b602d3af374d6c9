/*
 * Finds finished matches on the board and clears them. FindingSolutionsRoutine waits for a
 * movement newer than the last one it handled, gathers the matches and hands them to
 * MatchSolutions, which accepts them from the highest potential down as long as their cells do not
 * overlap. An accepted match destroys its chips, crushes blocks and jelly, and may leave a
 * power-up chosen from the combinations list.
 */
#include <algorithm>
#include <cmath>

#include "board/field_assistant.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/chip.h"
#include "obstacles/jelly.h"
#include "platform/log.h"
#include "session/session_assistant.h"

namespace {

// Cells whose chips are still free to be taken by a solution of this pass.
class Occupancy {
 public:
  // Cells are numbered row by row: on a field 9 wide, x 2 and y 3 give 2 + 9 * 3 = 29.
  explicit Occupancy(const Field& field)
      : width_(field.width), height_(field.height), free_(field.width * field.height) {
    for (int x = 0; x < width_; ++x)
      for (int y = 0; y < height_; ++y) {
        const Slot* slot = Slot::GetSlot(x, y);
        free_[x + width_ * y] = slot && slot->GetChip();
      }
  }
  // Takes the cells of every chip, or none of them when one is already taken.
  bool TakeAll(const std::vector<Chip*>& chips) {
    // Checking comes before marking, so a refused match leaves its cells free for a weaker one
    // later in the order.
    for (const Chip* chip : chips)
      if (!IsFree(chip->slot())) return false;
    for (const Chip* chip : chips) free_[Index(*chip->slot())] = false;
    return true;
  }

 private:
  int Index(const Slot& s) const { return s.x + width_ * s.y; }
  bool IsFree(const Slot* s) const {
    return s && s->x >= 0 && s->y >= 0 && s->x < width_ && s->y < height_ && free_[Index(*s)];
  }
  int width_;
  int height_;
  std::vector<char> free_;
};

void LogTag(const std::string& tag) {
  if (tag == "Tag1") Log::Info("Tag 1 combination...");
  if (tag == "Tag2") Log::Info("Tag 2 combination...");
  if (tag == "Tag3") Log::Info("Tag 3 combination...");
}

}  // namespace

void SessionAssistant::MatchSolutions(std::vector<Solution> solutions) {
  if (!isPlaying || !FieldAssistant::main || !FieldAssistant::main->field) return;
  FieldAssistant& fields = *FieldAssistant::main;
  std::sort(solutions.begin(), solutions.end(),
            [](const Solution& a, const Solution& b) { return a.potential > b.potential; });
  Occupancy occupancy(*fields.field);
  // These point into solutions, which must not be sorted or resized from here on.
  std::vector<Solution*> accepted;
  for (Solution& solution : solutions)
    if (occupancy.TakeAll(solution.chips)) accepted.push_back(&solution);

  for (Solution* solution : accepted) {
    EventCounter();
    // The factor per chip is 2^(count - 3) / count: 1/3 for three, 2/4 for four and 4/5 for five,
    // so the shares of count chips add up to 1, 2 and 4.
    const float factor = std::ldexp(1.f, solution->count - 3) / static_cast<float>(solution->count);
    for (Chip* chip : solution->chips) {
      Slot* slot = chip->slot();
      if ((chip->id != solution->id && chip->id != 10) || !slot) continue;
      // A chip that cannot be matched ends the clearing of this match; chips handled before it
      // have already been told to go.
      if (!chip->IsMatcheble()) break;
      chip->SetScore(factor);
      if (!slot->GetBlock()) fields.BlockCrush(slot->x, slot->y, true, false);
      chip->DestroyChip();
      if (Jelly* jelly = slot->GetJelly()) jelly->JellyCrush();
    }
    // Puts the highest movementID first, so the power-up appears at the latest-numbered chip that
    // qualifies.
    std::sort(solution->chips.begin(), solution->chips.end(),
              [](const Chip* a, const Chip* b) { return a->movementID > b->movementID; });
    // Rules are tried in list order, and the first one that yields a power-up ends the search.
    for (const Combinations& rule : combinations) {
      const bool applies =
          rule.square ? solution->q
                      : ((!rule.horizontal || solution->h) && (!rule.vertical || solution->v) &&
                         solution->count >= rule.minCount);
      if (!applies) continue;
      LogTag(rule.tag);
      // Only a chip this match destroys gives its cell away: a shielded one, or one left
      // when the match stopped short, stays where it is.
      auto plain = std::find_if(solution->chips.begin(), solution->chips.end(), [](Chip* c) {
        return c->chipType == "SimpleChip" && c->slot() && c->destroying;
      });
      if (plain == solution->chips.end()) continue;
      Slot* slot = (*plain)->slot();
      fields.GetNewBomb(slot->x, slot->y, rule.powerup, slot->transform().position(), solution->id);
      break;
    }
  }
}

Routine SessionAssistant::FindingSolutionsRoutine() {
  int id = 0;
  for (;;) {
    if (!isPlaying) {
      co_await NextFrame{};
      continue;
    }
    co_await Util::WaitFor([this, &id] { return id < lastMovementId; }, 0.2f);
    id = lastMovementId;
    std::vector<Solution> solutions = FindSolutions();
    if (!solutions.empty())
      MatchSolutions(std::move(solutions));
    else
      co_await Util::WaitFor([this] { return CanIMatch(); }, 0.1f);
  }
}

std::vector<Solution> SessionAssistant::FindSolutions() {
  return SlotForChip::BoardSolutions();
}
