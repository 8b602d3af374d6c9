/*
 * Reads and writes the current engine's screen fields directly, keeping no copy, so a change shows
 * at once.
 */
#include "platform/screen.h"

#include "platform/engine.h"

int Screen::width() {
  return Engine::Current().screenWidth;
}
int Screen::height() {
  return Engine::Current().screenHeight;
}
bool Screen::keepAwake() {
  return Engine::Current().keepScreenAwake;
}
void Screen::SetKeepAwake(bool awake) {
  Engine::Current().keepScreenAwake = awake;
}
