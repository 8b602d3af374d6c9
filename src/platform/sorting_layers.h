#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rect.h"

// The ordered sorting layers of the world renderers, first drawn first.
// "Default" always exists; a renderer naming an unknown layer draws in
// "Default" and the name is logged once.
class SortingLayers {
 public:
  // Replaces the layers; "Default" goes first when the list does not name it.
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& names();
  // Drawing position of a layer (unknown names give the position of "Default").
  static int IndexOf(std::string_view name);
  // Drawing position of a layer, or -1 when there is no such layer (not logged).
  static int Find(std::string_view name);
  // Clips everything drawn in layer `name` to a rectangle of the world (a board
  // seen through its frame); ClearClip draws it whole again. Unknown names do nothing.
  static void SetClip(std::string_view name, const Rect& world);
  static void ClearClip(std::string_view name);
  // The world rectangle layer `index` is clipped to, or none.
  static std::optional<Rect> ClipOf(int index);
  // Changes whenever the layers are replaced, so cached positions can be checked.
  static unsigned version() { return version_; }

 private:
  static inline unsigned version_ = 1;
};
