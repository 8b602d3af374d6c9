/*
 * Reads and writes the clock values held by the current engine, keeping none of its own.
 */
#include "platform/time.h"

#include "platform/engine.h"

namespace {
TimeState& State() {
  return Engine::Current().time();
}
}  // namespace

float Time::time() {
  return static_cast<float>(State().time);
}
float Time::deltaTime() {
  return State().deltaTime;
}
float Time::unscaledDeltaTime() {
  return State().unscaledDeltaTime;
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(State().realtime);
}
float Time::timeScale() {
  return State().timeScale;
}
void Time::SetTimeScale(float scale) {
  // A negative scale is stored as 0, so game time can stop but not run backwards.
  State().timeScale = scale < 0 ? 0 : scale;
}
float Time::maximumDeltaTime() {
  return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
  State().maximumDeltaTime = seconds;
}
long long Time::frameCount() {
  return State().frameCount;
}
