/*
 * Creates the fallback clock here, so clock.h needs no SystemClock definition.
 */
#include "platform/clock.h"

#include "platform/system_clock.h"

std::shared_ptr<Clock> Clock::MakeFallback() {
  return std::make_shared<SystemClock>();
}
