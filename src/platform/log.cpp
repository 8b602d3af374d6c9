/*
 * Passes each line to the one installed sink or, without one, prints it to stderr with its level.
 */
#include "platform/log.h"

#include <cstdio>

namespace {
// Built on first use, so logging from another file's static initialiser still finds a constructed
// sink.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
const char* LevelName(Log::Level level) {
  switch (level) {
    case Log::Level::Info:
      return "info";
    case Log::Level::Warning:
      return "warning";
    case Log::Level::Error:
      return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(Level level, std::string_view line) {
  if (CurrentSink()) {
    CurrentSink()(level, line);
    return;
  }
  // The precision limits the print, as a string_view need not end in a zero byte.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}
