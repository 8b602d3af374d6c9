/*
 * Keeps the layer names and their clips in the current RenderRegistry, where a layer's index in
 * the name list is its drawing position. Clips are stored under the same index, so replacing the
 * names must also throw the clips away. SetClip and ClearClip return quietly when there is no
 * registry; the other calls that reach for one expect it to exist.
 */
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
  Registry().layerClips.clear();
  ++version_;
}

const std::vector<std::string>& SortingLayers::names() {
  return Registry().sortingLayers;
}

int SortingLayers::IndexOf(std::string_view name) {
  RenderRegistry& registry = Registry();
  int index = FindIn(registry.sortingLayers, name);
  if (index >= 0) return index;
  // The list of logged names lives in the registry, so a renderer that asks every frame causes one
  // warning.
  if (FindIn(registry.unknownLayersLogged, name) < 0) {
    registry.unknownLayersLogged.emplace_back(name);
    Log::Warning("unknown sorting layer \"" + std::string(name) + "\" drawn in \"Default\"");
  }
  // After Set this is not -1, because Set adds "Default" when it is not named.
  return FindIn(registry.sortingLayers, kDefault);
}

void SortingLayers::SetClip(std::string_view name, const Rect& world) {
  RenderRegistry* current = RenderRegistry::Current();
  if (!current) return;
  RenderRegistry& registry = *current;
  const int index = FindIn(registry.sortingLayers, name);
  if (index < 0) return;
  // The clip list grows only as far as needed: clipping index 3 in an empty list makes four
  // entries, the first three without a clip.
  if (registry.layerClips.size() <= static_cast<size_t>(index))
    registry.layerClips.resize(static_cast<size_t>(index) + 1);
  registry.layerClips[static_cast<size_t>(index)] = world;
}

void SortingLayers::ClearClip(std::string_view name) {
  RenderRegistry* current = RenderRegistry::Current();
  if (!current) return;
  RenderRegistry& registry = *current;
  const int index = FindIn(registry.sortingLayers, name);
  // An index past the end has no clip to reset.
  if (index >= 0 && static_cast<size_t>(index) < registry.layerClips.size())
    registry.layerClips[static_cast<size_t>(index)].reset();
}

std::optional<Rect> SortingLayers::ClipOf(int index) {
  const RenderRegistry& registry = Registry();
  if (index < 0 || static_cast<size_t>(index) >= registry.layerClips.size()) return std::nullopt;
  return registry.layerClips[static_cast<size_t>(index)];
}

int SortingLayers::Find(std::string_view name) {
  return FindIn(Registry().sortingLayers, name);
}
