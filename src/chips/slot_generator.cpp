/*
 * Polls each frame and puts a new chip into its own cell once that cell is empty, free of
 * obstacles and chips may fall. A sugar drop that is due goes first; otherwise a random draw picks
 * a stone or a plain chip.
 */
#include "chips/slot_generator.h"

#include "board/field_assistant.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/slot_gravity.h"
#include "chips/sugar_chip.h"
#include "core/level_profile.h"
#include "core/session_state.h"
#include "platform/random.h"
#include "platform/time.h"

void SlotGenerator::Awake() {
  slot = GetComponent<Slot>();
  slotForChip = GetComponent<SlotForChip>();
}

void SlotGenerator::Update() {
  SessionState* session = SessionState::main;
  // Nothing while the board is being built (the session is switched off).
  if (!session || !session->enabled() || !session->CanIGravity()) return;
  if (!slot || slot->GetChip() || slot->GetBlock() || !FieldAssistant::main) return;
  const float now = Time::time();
  if (now < lastTime + delay) return;
  // Moves only when a chip is made, so a cell emptied after a long pause is refilled without
  // delay.
  lastTime = now;
  const Side g = slot->slotGravity ? slot->slotGravity->gravityDirection : Side::Bottom;
  // The new chip starts just upstream of the cell and falls in.
  const Vector3 p = transform().position() - Vector3{static_cast<float>(Util::SideOffsetX(g)),
                                                     static_cast<float>(Util::SideOffsetY(g)), 0} *
                                                 0.4f;
  const LevelProfile& level = *LevelProfile::main;
  FieldAssistant& fields = *FieldAssistant::main;
  // With 2 of 4 drops still to make, the limit is 0.4 + 0.6 * 2 / 4 = 0.7: a drop is due once
  // GetResource is 0.7 or less, or at once if none is live.
  if (level.target == FieldTarget::SugarDrop && session->creatingSugarDropsCount >= 1 &&
      (SugarChip::live_count == 0 ||
       session->GetResource() <= 0.4f + 0.6f *
                                            static_cast<float>(session->creatingSugarDropsCount) /
                                            static_cast<float>(level.targetSugarDropsCount))) {
    session->creatingSugarDropsCount -= 1;
    fields.GetSugarChip(slot->x, slot->y, p);
    return;
  }
  // A portion of 0 never makes stones, even on a draw of exactly 0.
  const float r = Random::Range(0.f, 1.f);
  if (r > level.buttonPortion || level.buttonPortion <= 0)
    fields.GetNewSimpleChip(slot->x, slot->y, p);
  else
    fields.GetNewStone(slot->x, slot->y, p);
}
