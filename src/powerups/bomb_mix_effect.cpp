/*
 * Looks up the effect for a pair of bombs, places it in a slot and steers it from waking to
 * removal. Mix creates the object and seats its chip; Awake starts Run, which waits for the slot
 * and the session before handing over to the subclass's Play. Play has to end with Finish, since
 * destroingLock blocks removal until then.
 */
#include "powerups/bomb_mix_effect.h"

#include <stdexcept>

#include "board/content_assistant.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "chips/chip.h"
#include "chips/slot_gravity.h"
#include "core/session_state.h"
#include "platform/scene.h"

void BombMixEffect::Initialize() {
  data.clear();
  data.emplace(BombPair{"CrossBomb", "CrossBomb"}, "CrossCrossMixEffect");
  data.emplace(BombPair{"SimpleBomb", "SimpleBomb"}, "SimpleSimpleMixEffect");
  data.emplace(BombPair{"ColorBomb", "ColorBomb"}, "ColorColorMixEffect");
  data.emplace(BombPair{"CrossBomb", "SimpleBomb"}, "SimpleCrossMixEffect");
  data.emplace(BombPair{"CrossBomb", "ColorBomb"}, "CrossColorMixEffect");
  data.emplace(BombPair{"SimpleBomb", "ColorBomb"}, "SimpleColorMixEffect");
}

bool BombMixEffect::ContainsPair(const std::string& pa, const std::string& pb) {
  return ContainsPair(BombPair{pa, pb});
}

bool BombMixEffect::ContainsPair(const BombPair& pair) {
  return data.contains(pair);
}

void BombMixEffect::Mix(const std::string& pa, const std::string& pb, SlotForChip* slot) {
  Mix(BombPair{pa, pb}, slot);
}

void BombMixEffect::Mix(const BombPair& pair, SlotForChip* slot) {
  auto found = data.find(pair);
  // An unknown pair, a null slot or absent content ends the call before anything is created.
  if (found == data.end() || !slot || !ContentAssistant::main) return;
  GameObject* object = ContentAssistant::main->GetItem(found->second, slot->transform().position());
  Chip* chip = object->GetComponent<Chip>();
  if (!chip) throw std::logic_error("template \"" + found->second + "\" has no Chip");
  // The effect neither falls nor counts as falling.
  chip->can_move = false;
  chip->SetGravity(false);
  slot->SetChip(chip);
}

Routine BombMixEffect::DestroyChipFunction() {
  if (!destroingLock) {
    chip->ParentRemove();
    gameObject()->scene().Destroy(gameObject());
  }
  co_return;
}

void BombMixEffect::Finish() {
  // The lock must go first, or the routine started next would do nothing.
  destroingLock = false;
  StartRoutine(DestroyChipFunction());
}

void BombMixEffect::Awake() {
  ChipLogic::Awake();
  StartRoutine(Run());
}

Routine BombMixEffect::Run() {
  co_await NextFrame{};
  while (!chip->slot()) co_await NextFrame{};
  const Slot* cell = chip->slot();
  transform().SetPosition(cell->transform().position());
  if (cell->slotGravity) cell->slotGravity->ChipCentred();
  auto allowed = [this] {
    // Without a session the answer is false and the wait goes on, so Play can count on
    // SessionState::main when it starts.
    const SessionState* s = SessionState::main;
    return s && (WaitsForRest() ? s->CanIWait() : s->CanIMatch());
  };
  while (!allowed()) co_await NextFrame{};
  co_await Play(cell->x, cell->y);
}
