/*
 * Destroys chips along six random paths, drawing a bolt for each hop. DestroyChipFunction waits
 * until matching is possible, starts the branches and then polls branchCount, which they count
 * down and finally set to -1. The list chips is shared by the branches, so a chip one of them has
 * taken is refused to the others.
 */
#include "powerups/rainbow_heart.h"

#include <algorithm>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "board/util.h"
#include "chips/chip.h"
#include "chips/chip_clip.h"
#include "core/counter_hold.h"
#include "core/session_state.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "powerups/lightning.h"

namespace {
bool Holds(const std::vector<Ref<Chip>>& list, const Chip* c) {
  return std::any_of(list.begin(), list.end(), [c](const Ref<Chip>& r) { return r.get() == c; });
}

Color BoltColor(const Chip& c) {
  return c.id >= 0 && c.id <= 5 ? Chip::colors[c.id] : Color::White();
}
}  // namespace

bool RainbowHeart::Taken(const Chip* c) const {
  return Holds(chips, c);
}

Routine RainbowHeart::DestroyChipFunction() {
  if (BornNow()) co_return;
  ::PlayClip(*gameObject(), "RainbowHeartCrush");
  {
    // Till it goes off the board is not at rest, so hints, shuffles, boosters and the end
    // of the level wait for it: the cells under it do not refill while it is there.
    CounterHold waiting(&SessionState::arming);
    waiting.Set(true);
    co_await Util::WaitFor([] { return SessionState::main && SessionState::main->CanIMatch(); },
                           0.1f);
  }
  SetMatching(true);
  AudioAssistant::Shot("RainbowHeartCrush");
  if (SessionState::main) SessionState::main->EventCounter();
  if (const Slot* cell = chip->slot(); cell && FieldAssistant::main)
    FieldAssistant::main->JellyCrush(cell->x, cell->y);
  // The heart's own chip goes in first so that no branch can hop back onto it.
  chips.push_back(chip);
  // Set before the branches start, because each of them decrements it on ending.
  branchCount = GetBranchCount();
  for (int i = 0; i < GetBranchCount(); ++i) StartRoutine(LightningBranch());
  while (branchCount != -1) co_await NextFrame{};
  SetMatching(false);
  ::PlayClip(*gameObject(), "RainbowHeartDestroy");
  co_await WaitForClips(*gameObject());
  chip->ParentRemove();
  DestroySelf();
}

Routine RainbowHeart::LightningBranch() {
  co_await WaitForSeconds{0.1f};
  Ref<Slot> current = chip->slot();
  Ref<Lightning> bolt;
  std::vector<Ref<Chip>> taken;
  // Failed picks add up over the whole branch and are retried without waiting, so a walled-in
  // branch gives up within one frame.
  int tries = 10;
  int steps = 10;
  while (tries >= 1 && steps >= 1) {
    const Side side = Util::allSides[Random::Range(0, 8)];
    Slot* here = current.get();
    Slot* next = here ? (*here)[side] : nullptr;
    Chip* from = here ? here->GetChip() : nullptr;
    Chip* to = next ? next->GetChip() : nullptr;
    if (!to || to->destroying || !from || Taken(to) || Holds(taken, to)) {
      --tries;  // a failed pick costs a try; a hop does not
      continue;
    }
    chips.push_back(to);
    taken.push_back(to);
    if (Lightning* old = bolt.get()) old->Remove();
    bolt = Lightning::CreateLightning(0, from->gameObject(), to->gameObject(), BoltColor(*to));
    --steps;
    from->SetScore(0.3f);
    // A hop destroys the chip it leaves; the one it reaches is still needed as the next starting
    // point, and the last is struck after the loop.
    from->DestroyChip();
    current = next;
    co_await WaitForSeconds{0.05f};
  }
  if (Lightning* last = bolt.get()) {
    last->Remove();
    if (Slot* here = current.get(); here && here->GetChip()) here->GetChip()->DestroyChip();
  }
  // Branches that finish early wait below until the last one brings the count from 1 to 0; a frame
  // later -1 releases DestroyChipFunction.
  --branchCount;
  while (branchCount > 0) co_await NextFrame{};
  co_await NextFrame{};
  branchCount = -1;
}

std::vector<Chip*>& RainbowHeart::GetDangeredChips(std::vector<Chip*>& stack) {
  if (std::find(stack.begin(), stack.end(), chip) != stack.end()) return stack;
  // The route is random, so all seated chips not yet being destroyed count as endangered, not a
  // predicted few.
  for (Chip* c : gameObject()->scene().FindObjectsOfType<Chip>())
    if (!c->destroying && c->slot() && std::find(stack.begin(), stack.end(), c) == stack.end())
      stack.push_back(c);
  return stack;
}
