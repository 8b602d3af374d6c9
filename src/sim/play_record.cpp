/*
 * Converts play records to and from lines of comma-separated text and reads and writes whole
 * tables of them. WriteCsv puts the header before the lines made by Line; ReadCsv demands that
 * same header and hands each further line to Parse. The header, Line and the cell indices in Parse
 * share one column order, so a change to a column has to be made in all three.
 */
#include "sim/play_record.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

const char* PlayRecord::Header() {
  return "level,play,seed,bot,result,stars,score,limit_kind,limit,used,shuffles,frames,drags,"
         "replay,stuck_state";
}

// Fields are written without quoting, so the text fields must hold no comma or line break, or
// Parse will see a different number of cells.
std::string PlayRecord::Line() const {
  std::ostringstream s;
  s << level << ',' << play << ',' << seed << ',' << bot << ',' << result << ',' << stars << ','
    << score << ',' << limitKind << ',' << limit << ',' << used << ',' << shuffles << ',' << frames
    << ',' << drags << ',' << replay << ',' << stuckState;
  return s.str();
}

std::optional<PlayRecord> PlayRecord::Parse(const std::string& line, std::string& error) {
  std::vector<std::string> cells;
  std::stringstream s(line);
  for (std::string cell; std::getline(s, cell, ',');) cells.push_back(cell);
  // getline yields no cell after a final comma: "7,," gives "7" and one empty cell, and this adds
  // the third. A record with an empty stuckState ends that way.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  if (cells.size() != 15) {
    error = "it has " + std::to_string(cells.size()) + " fields, not 15";
    return std::nullopt;
  }
  PlayRecord r;
  try {
    size_t used = 0;
    // stoll stops at the first character it can't use, so "12x" sets `used` to 2 and is refused by
    // the length check. Empty text and numbers too large for long long throw by themselves and end
    // in the same catch.
    auto whole = [&](const std::string& text) {
      const long long value = std::stoll(text, &used);
      if (used != text.size()) throw std::invalid_argument(text);
      return value;
    };
    r.level = static_cast<int>(whole(cells[0]));
    r.play = static_cast<int>(whole(cells[1]));
    // The seed takes the unsigned parser because its upper half doesn't fit in a long long.
    r.seed = std::stoull(cells[2], &used);
    if (used != cells[2].size()) throw std::invalid_argument(cells[2]);
    r.bot = cells[3];
    r.result = cells[4];
    r.stars = static_cast<int>(whole(cells[5]));
    r.score = static_cast<int>(whole(cells[6]));
    r.limitKind = cells[7];
    r.limit = static_cast<int>(whole(cells[8]));
    r.used = static_cast<int>(whole(cells[9]));
    r.shuffles = static_cast<int>(whole(cells[10]));
    r.frames = static_cast<int>(whole(cells[11]));
    r.drags = static_cast<int>(whole(cells[12]));
    r.replay = cells[13];
    r.stuckState = cells[14];
  } catch (const std::exception&) {
    error = "a field is not a whole number";
    return std::nullopt;
  }
  if (r.result != "win" && r.result != "lose" && r.result != "stuck") {
    error = "the result \"" + r.result + "\" is not win, lose or stuck";
    return std::nullopt;
  }
  return r;
}

// Takes the records by value, so sorting leaves the caller's order alone.
void WriteCsv(std::ostream& out, std::vector<PlayRecord> records) {
  std::sort(records.begin(), records.end());
  out << PlayRecord::Header() << '\n';
  for (const PlayRecord& r : records) out << r.Line() << '\n';
}

std::vector<PlayRecord> ReadCsv(std::istream& in, const std::string& name) {
  std::vector<PlayRecord> records;
  std::string line;
  if (!std::getline(in, line) || line != PlayRecord::Header())
    throw std::runtime_error(name + " is not a simulator CSV: its first line is not the header");
  for (int number = 2; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    std::string error;
    std::optional<PlayRecord> record = PlayRecord::Parse(line, error);
    if (!record) throw std::runtime_error(name + ":" + std::to_string(number) + ": " + error);
    records.push_back(*record);
  }
  return records;
}
