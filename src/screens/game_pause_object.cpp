/*
 * Counts each marker at most once, however often a status repeats.
 */
#include "screens/game_pause_object.h"

void GamePauseObject::SetStatus(bool status) {
  if (status == _status) return;
  _status = status;
  activeObjectsCount += status ? 1 : -1;
}
