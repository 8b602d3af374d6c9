/*
 * Asks fontconfig for the installed font nearest to a family name, loading a configuration for
 * each call and destroying it before returning.
 */
#include "platform/sdl/font_locator.h"

#include <fontconfig/fontconfig.h>

std::string FontLocator::Find(const std::string& family) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return "";
  std::string path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (pattern) {
    // Both substitutions complete the pattern and must come before FcFontMatch, which expects them
    // done.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char*>(file);
      // The file string belongs to the match, so it is copied into `path` before this.
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return path;
}
