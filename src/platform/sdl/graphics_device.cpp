/*
 * Looks for device nodes under /dev; a missing /dev/dri only sets `error`, leaving the loop empty
 * and the answer false.
 */
#include "platform/sdl/graphics_device.h"

#include <filesystem>
#include <system_error>

bool GraphicsDevice::Present() {
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidia0", error)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}
