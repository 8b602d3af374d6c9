/*
 * Counts from Start, not from construction, and removes the object on the first update at or past
 * the delay.
 */
#include "content/templates/timed_destroy.h"

#include "platform/scene.h"
#include "platform/time.h"

void TimedDestroy::Start() {
  startedAt_ = Time::time();
}

void TimedDestroy::Update() {
  if (Time::time() - startedAt_ >= seconds) gameObject()->scene().Destroy(gameObject());
}
