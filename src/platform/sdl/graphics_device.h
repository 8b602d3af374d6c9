#pragma once

// Whether the machine has a graphics device that draws in hardware. Without
// one, OpenGL is emulated on the processor at a high price in memory and
// time, and SDL's own 2-D software renderer is the better choice.
class GraphicsDevice {
 public:
  // A render node of the kernel's graphics layer or NVIDIA's device exists.
  static bool Present();
};
