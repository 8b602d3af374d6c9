#pragma once

#include <string_view>

// The running application as the game sees it.
class Application {
 public:
  // Asks the platform to open an external web or store link. Only well-formed
  // http:// and https:// links are taken; anything else is refused with a log
  // line and false. Taken links go into this frame's output for the backend.
  static bool OpenURL(std::string_view url);
  // True for links OpenURL takes: http or https, a host, and only the
  // characters a URL may hold (no spaces, controls or quotes), so the link can
  // never be read as an option or a second argument by the program that opens it.
  static bool IsOpenableLink(std::string_view url);
};
