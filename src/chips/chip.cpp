/*
 * Keeps a chip's state through its life: the gravity count, its tie to a cell, destruction, the
 * hint flash and the worth of destroying it. DestroyChip only marks the chip and sends a message,
 * and the ChipLogic on the same object does the work; HideChip shrinks and destroys the chip here.
 * Both set destroying, which blocks a second removal and any match. The tie to a cell has two
 * ends, parentSlot here and the holder's chip there, and ParentRemove clears both.
 */
#include "chips/chip.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "audio/audio_assistant.h"
#include "board/board_hooks.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/chip_logic.h"
#include "chips/slot_gravity.h"
#include "core/level_profile.h"
#include "core/session_state.h"
#include "obstacles/block_interface.h"
#include "obstacles/jelly.h"
#include "platform/animation.h"
#include "platform/scene.h"
#include "platform/time.h"

// Change mGravity only through here, so that the flag and the session's gravity count, which
// IsMatcheble reads, stay in step.
void Chip::SetGravity(bool value) {
  mGravity = value;
  gravityHold_.Set(value);
}

// Starts as moving even if made right in its cell's centre: Fall then finds move set, sends OnHit
// and gives the gravity count back.
void Chip::Awake() {
  velocity = 1;
  anim = GetComponent<Animation>();
  move = true;
  SetGravity(true);
}

void Chip::OnDisable() {
  SetGravity(false);
}

void Chip::OnDestroy() {
  SetGravity(false);
  // Its cell reads as empty from now on, whether or not it was taken out first.
  if (SlotForChip* holder = parentSlot.get()) SlotGravity::WakeAround(holder->slot);
}

bool Chip::OnMessage(std::string_view name) {
  if (name != "OnHit") return false;
  AudioAssistant::Shot("ChipHit");
  return true;
}

ChipLogic* Chip::logic() const {
  return GetComponent<ChipLogic>();
}

Slot* Chip::slot() const {
  SlotForChip* holder = parentSlot.get();
  return holder ? holder->slot : nullptr;
}

void Chip::DestroyChip() {
  if (!destroyable || destroying) return;
  if (Slot* s = slot(); s && s->GetBlock()) {
    // Returns with destroying still false, so a later call can destroy the chip.
    s->GetBlock()->BlockCrush(false);
    return;
  }
  // Set before the message, because the destruction can last many frames and a repeated call must
  // stop at the test above.
  destroying = true;
  SendMessage("DestroyChipFunction");
}

void Chip::HideChip(bool collection) {
  if (destroying) return;
  destroying = true;
  if (collection && id >= 0 && id <= 5 && SessionState::main)
    SessionState::main->countOfEachTargetCount[id] -= 1;
  // Frees the cell before the shrinking starts, so the refill need not wait for it; without a
  // parentSlot, Motion leaves the chip alone too.
  ParentRemove();
  StartRoutine(HideChipRoutine());
}

Routine Chip::HideChipRoutine() {
  for (;;) {
    transform().localScale =
        Vector3::MoveTowards(transform().localScale, {0, 0, 0}, 6 * Time::deltaTime());
    if (transform().localScale.x <= 0) {
      gameObject()->scene().Destroy(gameObject());
      co_return;
    }
    co_await NextFrame{};
  }
}

void Chip::Flashing(int eventCount) {
  StartRoutine(FlashingRoutine(eventCount));
}

Routine Chip::FlashingRoutine(int eventCount) {
  // This raw pointer serves only until the first wait; later steps read anim afresh, as the player
  // may be gone by then.
  Animation* player = anim.get();
  // False when the chip has no such clip.
  if (!player || !player->Play("Flashing")) co_return;
  while (SessionState::main && SessionState::main->eventCount == eventCount) co_await NextFrame{};
  // Let the current flash finish before stopping.
  auto cycleTime = [this] {
    AnimationState* state = anim ? anim->GetState("Flashing") : nullptr;
    // The place within the current cycle: length 0.8 and time 2.45 give 0.05, which is under 0.1
    // and ends the wait. A missing state gives 0 and ends it as well.
    return state && state->length() > 0 ? std::fmod(state->time, state->length()) : 0.f;
  };
  while (anim && cycleTime() > 0.1f) co_await NextFrame{};
  if (!anim) co_return;
  // Rewinds and waits one frame, so that the clip's first pose is shown before it stops.
  if (AnimationState* state = anim->GetState("Flashing")) state->time = 0;
  co_await NextFrame{};
  if (anim) anim->Stop("Flashing");
}

void Chip::ParentRemove() {
  // The holder may already have another chip, which must not be cleared.
  if (SlotForChip* holder = parentSlot.get(); holder && holder->chip == this) {
    holder->chip = nullptr;
    SlotGravity::WakeAround(holder->slot);
  }
  parentSlot = nullptr;
}

bool Chip::IsMatcheble() const {
  if (id < 0 || destroying) return false;
  // While nobody holds the gravity count nothing is falling, so the tests below matter only during
  // a fall.
  if (!SessionState::main || SessionState::main->gravity == 0) return true;
  if (move) return false;
  const Slot* s = slot();
  if (!s || !(transform().localPosition == Vector3{}) || velocity != 0) return false;
  for (Side side : Util::straightSides) {
    // No generator refills a shadowed cell, so an empty one does not hold the match back.
    const Slot* near = (*s)[side];
    // An empty cell beside the chip is about to be refilled.
    if (near && near->gravity && !near->GetShadow() && !near->GetChip()) return false;
  }
  return true;
}

int Chip::GetPotencial(int powerId) {
  switch (powerId) {
    case 0:
      return 1;
    case 1:
      return 7;
    case 2:
    case 3:
      return 12;
    case 4:
      return 30;
    default:
      return 0;
  }
}

std::vector<Chip*>& Chip::GetDangeredChips(std::vector<Chip*>& stack) const {
  Chip* self = const_cast<Chip*>(this);
  // Keeps a chip from being listed twice. A power-up's logic has to add its own chip before it
  // asks others, or two power-ups in each other's reach would call each other without end.
  if (std::find(stack.begin(), stack.end(), self) != stack.end()) return stack;
  if (powerId == 0) {
    stack.push_back(self);
  } else if (powerId >= 1 && powerId <= 4) {
    if (ChipLogic* l = logic()) l->GetDangeredChips(stack);
  } else if (powerId == 5) {
    stack.push_back(self);
  }
  return stack;
}

namespace {
int ObstaclesBeside(const Slot* s) {
  int n = 0;
  if (!s) return 0;
  for (Side side : Util::straightSides)
    if (const Slot* near = Slot::FindNearSlot(s->x, s->y, side); near && near->GetBlock()) ++n;
  return n;
}

// Sugar drops resting in the chain above `s`, and whether the fall from `s` meets a collector.
int SugarPotencial(const Slot* s) {
  // A path without a loop cannot be longer than the number of cells, so this bounds both walks if
  // the directions form a ring.
  const int limit = static_cast<int>(Slot::all.size());
  int drops = 0;
  const Slot* at = s;
  for (int step = 0; at && at->slotGravity && step < limit; ++step) {
    const Slot* up = (*at)[at->slotGravity->fallingDirection];
    if (!up || !up->GetChip()) break;
    if (up->GetChip()->chipType == "SugarChip") ++drops;
    at = up;
  }
  if (drops < 1) return 0;
  // Two drops above give 20, or 120 if the way down meets a collector.
  int p = 10 * drops;
  at = s;
  for (int step = 0; at && step <= limit; ++step) {
    if (at->sugarDropSlot) return p + 100;
    if (!at->slotGravity) break;
    at = (*at)[at->slotGravity->gravityDirection];
  }
  return p;
}
}  // namespace

int Chip::GetPotencial() const {
  // A plain chip endangers only itself; spare the list for the common case.
  std::vector<Chip*> dangered;
  Chip* self = const_cast<Chip*>(this);
  if (powerId != 0) GetDangeredChips(dangered);
  const std::span<Chip* const> chips =
      powerId == 0 ? std::span<Chip* const>(&self, 1) : std::span<Chip* const>(dangered);
  int p = 1;
  if (!LevelProfile::main) return p;
  switch (LevelProfile::main->target) {
    case FieldTarget::None:
      // A lone plain chip beside two obstacles gives 1 + 1 + 20 = 22.
      for (const Chip* c : chips) p += GetPotencial(c->powerId) + 10 * ObstaclesBeside(c->slot());
      break;
    case FieldTarget::Jelly:
      for (const Chip* c : chips) {
        if (c->slot()) p += Jelly::GetPotention(c->slot());
        p += 5 * ObstaclesBeside(c->slot());
      }
      break;
    case FieldTarget::Block:
      for (const Chip* c : chips) p += 10 * ObstaclesBeside(c->slot());
      break;
    case FieldTarget::Color:
      // Only colours still wanted count: three listed chips, two of them wanted, give 1 + 20 = 21.
      for (const Chip* c : chips)
        if (c->id >= 0 && c->id <= 5 && SessionState::main &&
            SessionState::main->countOfEachTargetCount[c->id] >= 1)
          p += 10;
      break;
    case FieldTarget::SugarDrop:
      for (const Chip* c : chips)
        if (c->chipType != "SugarChip" && c->slot()) p += SugarPotencial(c->slot());
      break;
    default:
      return 1;
  }
  return p;
}

void Chip::Swap(Chip* chip, Side side) {
  if (!chip) return;
  Slot* s = chip->slot();
  // A detached chip, or one with no cell on that side, makes the swap do nothing.
  if (!s || !(*s)[side]) return;
  BoardHooks::SwapTwoItem(chip, (*s)[side]->GetChip(), false);
}

void Chip::SetScore(float s) {
  BoardHooks::AwardScore(s, transform().position(), id);
}
