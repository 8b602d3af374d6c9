#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The platform's log. Lines go to stderr unless a sink is installed (the
// headless backend records them so tests can read what was logged).
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view line) { Write(Level::Info, line); }
  static void Warning(std::string_view line) { Write(Level::Warning, line); }
  static void Error(std::string_view line) { Write(Level::Error, line); }
  static void Write(Level level, std::string_view line);

  // Replaces the sink; an empty sink restores stderr. Returns the previous one.
  static Sink SetSink(Sink sink);
};
