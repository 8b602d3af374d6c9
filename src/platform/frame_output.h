#pragma once

#include <string>
#include <vector>

#include "platform/audio_command.h"
#include "platform/draw_item.h"

// What one frame produced for the backend to show and play. The draw list is
// built in phase 8; sounds and links gather as the game asks for them (also
// between frames) and are cleared once the frame has been presented.
struct FrameOutput {
  long long frame = 0;
  std::vector<DrawItem> drawList;        // sorted: world by camera, layer, order; then interface
  std::vector<AudioCommand> audio;       // in the order the game asked for them
  std::vector<std::string> linksOpened;  // external links the game opened this frame
};
