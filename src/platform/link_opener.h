#pragma once

#include <string>

// Starts the platform's browser or store on a link; the desktop backend owns
// one and hands it the links each frame opened.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Opens `url` (already checked by Application::IsOpenableLink); false when it could not start.
  virtual bool Open(const std::string& url) = 0;
};
