#pragma once

#include <memory>
#include <string>

#include "art/image.h"
#include "child_process.h"

// A virtual X display (Xvfb) for one test: programs shown on it, the mouse
// driven with xdotool, the screen read with xwd.
class XDisplay {
 public:
  // Starts Xvfb on a free display number; throws std::runtime_error naming
  // what is missing when it cannot.
  XDisplay(int width, int height, const std::string& folder);
  ~XDisplay();

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }
  // Presses the primary button at `from`, drags through steps to `to` and releases.
  bool Drag(int fromX, int fromY, int toX, int toY) const;
  // The whole screen as it is now; an empty image when it cannot be read.
  Image Screenshot() const;

 private:
  bool XdoTool(const std::vector<std::string>& args) const;
  std::string name_;
  std::string folder_;
  std::unique_ptr<ChildProcess> server_;
};
