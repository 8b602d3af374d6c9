/*
 * Builds the HUD's strings in a single pass over the format, so braces inside an argument are
 * copied as they stand and never expanded.
 */
#include "hud/format_text.h"

#include <cstddef>

std::string TwoDigits(long long value) {
  std::string digits = std::to_string(value);
  return digits.size() < 2 ? "0" + digits : digits;
}

std::string FormatText(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      std::size_t end = i + 1;
      std::size_t index = 0;
      while (end < format.size() && format[end] >= '0' && format[end] <= '9')
        index = index * 10 + static_cast<std::size_t>(format[end++] - '0');
      // Needs at least one digit and a closing brace: "{}" or "{1" falls through and is copied
      // from its opening brace.
      if (end > i + 1 && end < format.size() && format[end] == '}') {
        if (index < args.size()) out += args[index];
        i = end;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

std::string MinutesAndSeconds(float seconds) {
  // Zero and below read 00:00. Minutes do not wrap into hours: 3725 reads 62:05.
  const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
  return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}
