#pragma once

#include <string>
#include <vector>

#include "platform/audio_event.h"
#include "platform/draw_item.h"

// What one frame produced for the backend to show and play. Filled in
// phase 8 by the engine's render, interface and audio modules.
struct FrameOutput {
  long long frame = 0;
  std::vector<DrawItem> drawList;      // sorted: world by camera, layer, order; then interface
  std::vector<AudioEvent> audio;       // in the order the game asked for them
  std::vector<std::string> linksOpened;  // external links the game opened this frame
};
