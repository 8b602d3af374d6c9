#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// One line of the simulator's per-play table: the CSV the runs write, the
// workers send over their pipes and --merge reads back.
struct PlayRecord {
  int level = 0;
  int play = 0;
  uint64_t seed = 0;
  std::string bot;
  std::string result;  // "win", "lose" or "stuck"
  int stars = 0;
  int score = 0;
  std::string limitKind;  // "moves" or "seconds"
  int limit = 0;
  int used = 0;
  int shuffles = 0;
  int frames = 0;
  int drags = 0;
  std::string replay;      // the replay file of a stuck play
  std::string stuckState;  // what a stuck play stood waiting on (no commas)

  bool operator==(const PlayRecord&) const = default;
  bool operator<(const PlayRecord& o) const {
    return level != o.level ? level < o.level : play < o.play;
  }

  static const char* Header();
  std::string Line() const;
  // The record of one CSV line; empty, with `error` set, for a line that is not one.
  static std::optional<PlayRecord> Parse(const std::string& line, std::string& error);
};

// Writes the header and the records, sorted by level and play.
void WriteCsv(std::ostream& out, std::vector<PlayRecord> records);
// Reads a CSV written by WriteCsv; throws std::runtime_error naming `name`
// and the line for anything else.
std::vector<PlayRecord> ReadCsv(std::istream& in, const std::string& name);
