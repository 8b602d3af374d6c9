#pragma once

#include <string>

// Finds the file of an installed font through fontconfig.
class FontLocator {
 public:
  // The font file that best matches `family` (e.g. "DejaVu Sans"); "" when
  // fontconfig knows no font at all.
  static std::string Find(const std::string& family);
};
