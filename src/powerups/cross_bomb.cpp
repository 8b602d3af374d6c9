#include "powerups/cross_bomb.h"

#include <algorithm>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "board/util.h"
#include "chips/chip.h"
#include "chips/chip_clip.h"
#include "obstacles/branch.h"
#include "platform/scope_exit.h"
#include "powerups/blast.h"

Routine CrossBomb::DestroyChipFunction() {
  if (BornNow()) co_return;
  // A bomb still falling or sliding goes off only once it has come to rest.
  while (chip->slot() && !(transform().localPosition == Vector3{})) co_await NextFrame{};
  const Slot* cell = chip->slot();
  if (!cell) {
    DestroySelf();
    co_return;
  }
  SetMatching(true);
  ::PlayClip(*gameObject(), "CrossBump");
  AudioAssistant::Shot("CrossBombCrush");
  const int sx = cell->x;
  const int sy = cell->y;
  chip->ParentRemove();
  Blast::HitFloor(sx, sy, false);
  co_await SweepRays(sx, sy, Util::straightSides, FreezRays(sx, sy, Util::straightSides));
  co_await WaitForSeconds{0.1f};
  SetMatching(false);
  co_await WaitForClips(*gameObject());
  DestroySelf();
}

std::vector<Ref<Chip>> CrossBomb::FreezRays(int sx, int sy, std::span<const Side> rays) {
  std::vector<Ref<Chip>> held;
  for (int d = 1;; ++d) {
    int onBoard = 0;
    for (Side side : rays)
      onBoard += Freez(sx + d * Util::SideOffsetX(side), sy + d * Util::SideOffsetY(side), held);
    if (onBoard == 0) return held;
  }
}

Routine CrossBomb::SweepRays(int sx, int sy, std::span<const Side> rays,
                             std::vector<Ref<Chip>> held) {
  // A chip that left its cell before the sweep came would stay frozen for good;
  // so would all of them when the sweep is cut short (the bomb removed with the board).
  const ScopeExit letGo{[&held] {
    for (const Ref<Chip>& chip : held)
      if (Chip* c = chip.get()) c->can_move = true;
  }};
  co_await WaitForSeconds{0.02f};
  for (int d = 1;; ++d) {
    int onBoard = 0;
    for (Side side : rays)
      onBoard += Crush(sx + d * Util::SideOffsetX(side), sy + d * Util::SideOffsetY(side));
    if (onBoard == 0) co_return;
    co_await WaitForSeconds{0.02f};
  }
}

bool CrossBomb::Crush(int x, int y) {
  if (Chip* target = Blast::HitCell(x, y, true)) {
    Blast::PushAtSlot(x, y, 3, 7);
    // Let go whatever the hit did: a chip it could not take (a power-up of this very event)
    // falls again, and a power-up it set off still has to land in its cell before it goes.
    target->can_move = true;
  }
  return Blast::OnBoard(x, y);
}

bool CrossBomb::Freez(int x, int y, std::vector<Ref<Chip>>& held) {
  if (Slot* slot = Slot::GetSlot(x, y)) {
    Chip* target = slot->GetChip();
    // A chip wrapped by a branch is not held: the forced hit frees it instead.
    if (target && target->destroyable && !dynamic_cast<Branch*>(slot->GetBlock())) {
      target->can_move = false;
      held.emplace_back(target);
    }
  }
  return Blast::OnBoard(x, y);
}

std::vector<Chip*>& CrossBomb::GetDangeredChips(std::vector<Chip*>& stack) {
  if (std::find(stack.begin(), stack.end(), chip) != stack.end()) return stack;
  const Slot* cell = chip->slot();
  if (!cell) return stack;
  stack.push_back(chip);
  for (int x = 0; x < FieldAssistant::width(); ++x)
    if (Chip* c = x != cell->x ? Blast::ChipAt(x, cell->y) : nullptr) c->GetDangeredChips(stack);
  for (int y = 0; y < FieldAssistant::height(); ++y)
    if (Chip* c = y != cell->y ? Blast::ChipAt(cell->x, y) : nullptr) c->GetDangeredChips(stack);
  return stack;
}
