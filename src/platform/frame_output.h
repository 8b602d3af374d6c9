#pragma once

#include <string>
#include <vector>

// What one frame produced for the backend to show and play. Filled in
// phase 8 by the engine's render, interface and audio modules.
struct FrameOutput {
  long long frame = 0;
};
