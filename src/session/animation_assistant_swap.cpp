#include <cmath>

#include "audio/audio_assistant.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/chip.h"
#include "core/counter_hold.h"
#include "core/level_profile.h"
#include "platform/scope_exit.h"
#include "platform/time.h"
#include "powerups/bomb_mix_effect.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"

namespace {

bool Covered(const Chip& chip) {
  const Slot* slot = chip.slot();
  return slot && slot->GetBlock();
}

int MatchCount(const SlotForChip& holder) {
  auto line = holder.MatchAnaliz();
  auto square = holder.MatchSquareAnaliz();
  return (line ? line->count : 0) + (square ? square->count : 0);
}

// Where the two chips are at `e` (0..1) of the way: on opposite arcs.
struct SwapPath {
  Vector3 posA, posB, normal;
  Vector3 Arc(float e) const { return normal * (std::sin(3.14f * e) * 0.2f); }
  Vector3 A(float e, float side) const { return Vector3::Lerp(posA, posB, e) + Arc(e) * side; }
  Vector3 B(float e, float side) const { return Vector3::Lerp(posB, posA, e) - Arc(e) * side; }
};

}  // namespace

void AnimationAssistant::SwapTwoItem(Chip* a, Chip* b, bool force) {
  const SessionAssistant* session = SessionAssistant::main;
  if (session && session->isPlaying) StartRoutine(SwapTwoItemRoutine(a, b, force));
}

Routine AnimationAssistant::SwapTwoItemRoutine(Ref<Chip> a, Ref<Chip> b, bool force) {
  SessionAssistant* session = SessionAssistant::main;
  const LevelProfile* level = LevelProfile::main.get();
  if (!session || !level || !iteraction || swaping || !a || !b) co_return;
  if (a->destroying || b->destroying || !a->slot() || !b->slot()) co_return;
  if (Covered(*a) || Covered(*b)) {
    // Held by an obstacle: say no visibly rather than doing nothing.
    if (session->CanIAnimate()) {
      AudioAssistant::Shot("SwapFailed");
      Wiggle(a.get());
      Wiggle(b.get());
    }
    co_return;
  }
  if (!session->CanIAnimate()) co_return;
  if (level->limitation == Limitation::Time && session->timeLeft <= 0) co_return;
  if (level->limitation == Limitation::Moves && session->movesCount < 1) co_return;

  // Two bombs that combine: only the moved one travels, and both become the effect.
  const bool mix = BombMixEffect::ContainsPair(a->chipType, b->chipType);
  int move = 0;
  // The swap holds one count of `animate` and `swaping` until it ends, however it ends.
  CounterHold animating{&SessionState::animate};
  animating.Set(true);
  swaping = true;
  const ScopeExit endSwaping{[self = Ref<AnimationAssistant>(this)] {
    if (self) self->swaping = false;
  }};
  // Resting chips sleep; on the way they move as chips moved out of their cells do.
  a->WakeUpdates();
  b->WakeUpdates();
  const Slot* slotOfA = a->slot();
  const Slot* slotOfB = b->slot();
  const SwapPath path{slotOfA->transform().position(), slotOfB->transform().position(),
                      slotOfA->x == slotOfB->x ? Vector3{1, 0, 0} : Vector3{0, 1, 0}};
  float progress = 0;
  auto place = [&](float side) {
    const float e = EasingFunctions::easeInOutQuad(progress / swapDuration);
    a->transform().SetPosition(path.A(e, side));
    if (!mix) b->transform().SetPosition(path.B(e, side));
  };
  while (progress < swapDuration) {
    place(1);
    progress += Time::deltaTime();
    co_await NextFrame{};
    // A chip that vanished mid-swap ends it.
    if (!a || !b) co_return;
  }
  a->transform().SetPosition(path.posB);
  if (!mix) b->transform().SetPosition(path.posA);
  a->movementID = session->GetMovementID();
  b->movementID = session->GetMovementID();
  if (mix) {
    // No player swap and no event of its own: the effect counts its own.
    swaping = false;
    const BombPair pair{a->chipType, b->chipType};
    SlotForChip* cell = b->parentSlot.get();
    a->HideChip(true);
    b->HideChip(true);
    BombMixEffect::Mix(pair, cell);
    co_await WaitForSeconds{0.3f};
    session->movesCount -= 1;
    co_return;
  }

  Ref<SlotForChip> slotA = a->parentSlot;
  Ref<SlotForChip> slotB = b->parentSlot;
  if (!slotA || !slotB) co_return;
  slotB->SetChip(a.get());
  slotA->SetChip(b.get());
  a->transform().localPosition = {};
  b->transform().localPosition = {};
  move = 1;
  if (MatchCount(*slotA) + MatchCount(*slotB) == 0 && !force) {
    AudioAssistant::Shot("SwapFailed");
    // A chip broken or moved on the way back ends it where the exchange left them: the
    // cell it would return to may hold a newcomer by now.
    auto ended = [&] {
      return !a || !b || !slotA || !slotB || a->destroying || b->destroying ||
             a->parentSlot.get() != slotB.get() || b->parentSlot.get() != slotA.get();
    };
    while (progress > 0) {
      place(-1);
      progress -= Time::deltaTime();
      co_await NextFrame{};
      if (ended()) co_return;
    }
    a->transform().SetPosition(path.posA);
    b->transform().SetPosition(path.posB);
    a->movementID = session->GetMovementID();
    b->movementID = session->GetMovementID();
    slotB->SetChip(b.get());
    slotA->SetChip(a.get());
    a->transform().localPosition = {};
    b->transform().localPosition = {};
    move = 0;
  } else {
    AudioAssistant::Shot("SwapSuccess");
    session->swapEvent += 1;
    Pop(a.get());
    Pop(b.get());
  }
  session->movesCount -= move;
  session->EventCounter();
  animating.Set(false);
  swaping = false;
}
