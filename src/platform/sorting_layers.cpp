#include "platform/sorting_layers.h"

#include <algorithm>
#include <cassert>

#include "platform/log.h"
#include "platform/render_registry.h"

namespace {
constexpr std::string_view kDefault = "Default";

RenderRegistry& Registry() {
  RenderRegistry* registry = RenderRegistry::Current();
  assert(registry && "sorting layers need a running engine");
  return *registry;
}

int FindIn(const std::vector<std::string>& names, std::string_view name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  if (FindIn(names, kDefault) < 0) names.insert(names.begin(), std::string(kDefault));
  Registry().sortingLayers = std::move(names);
  ++version_;
}

const std::vector<std::string>& SortingLayers::names() {
  return Registry().sortingLayers;
}

int SortingLayers::IndexOf(std::string_view name) {
  RenderRegistry& registry = Registry();
  int index = FindIn(registry.sortingLayers, name);
  if (index >= 0) return index;
  if (FindIn(registry.unknownLayersLogged, name) < 0) {
    registry.unknownLayersLogged.emplace_back(name);
    Log::Warning("unknown sorting layer \"" + std::string(name) + "\" drawn in \"Default\"");
  }
  return FindIn(registry.sortingLayers, kDefault);
}

int SortingLayers::Find(std::string_view name) {
  return FindIn(Registry().sortingLayers, name);
}
