/*
 * Closes the slot to gravity and limits unforced hits to one per session event.
 */
#include "obstacles/block_interface.h"

#include "board/slot.h"
#include "core/session_state.h"

void BlockInterface::Initialize() {
  if (slot) slot->gravity = false;
  eventCountBorn = CurrentEvent();
}

bool BlockInterface::TakeHit(bool force) {
  const int32_t event = CurrentEvent();
  // After a hit in event 7, another unforced hit in event 7 is refused, while one in event 8
  // counts.
  if (!force && eventCountBorn == event) return false;
  eventCountBorn = event;
  return true;
}

int32_t BlockInterface::CurrentEvent() {
  return SessionState::main ? SessionState::main->eventCount : 0;
}
