/*
 * Publishes the one live registry through a file-level pointer, set on construction and null again
 * after destruction.
 */
#include "platform/render_registry.h"

#include <cassert>

namespace {
RenderRegistry* current = nullptr;
}

RenderRegistry::RenderRegistry() {
  assert(!current && "one render registry at a time, like the engine");
  current = this;
}

RenderRegistry::~RenderRegistry() {
  if (current == this) current = nullptr;
}

RenderRegistry* RenderRegistry::Current() {
  return current;
}
