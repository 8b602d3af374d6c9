// Writing levels, in the format the readers take.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "board/level_file.h"
#include "board/level_file_fields.h"

namespace {

using namespace level_file_fields;

// A grid is written only when the board's cells differ from a new record's.
bool IsDefaultOnBoard(const LevelProfile& profile, const GridField& grid) {
  // Built on the first call and kept, so later calls compare against the same record.
  static const LevelProfile fresh;
  // Cells beyond width and height are not compared, and WriteGrid does not write them either, so
  // values left there do not reach the file.
  for (int32_t r = 0; r < profile.height; ++r) {
    for (int32_t x = 0; x < profile.width; ++x) {
      const auto i = LevelProfile::CellIndex(x, r);
      if (GetCode(profile, grid, i) != GetCode(fresh, grid, i)) return false;
    }
  }
  return true;
}

void WriteGrid(std::ostream& out, const LevelProfile& profile, const GridField& grid) {
  // Cells are right-aligned so that columns line up in a text editor.
  std::size_t wide = 1;
  // A first pass finds the widest cell, minus sign included: for 0, 12 and -1 the width is 2.
  for (int32_t r = 0; r < profile.height; ++r) {
    for (int32_t x = 0; x < profile.width; ++x) {
      wide = std::max(wide,
                      std::to_string(GetCode(profile, grid, LevelProfile::CellIndex(x, r))).size());
    }
  }
  // The leading comma relies on Write having put out other fields before the first grid.
  out << ",\n  " << Quoted(grid.name) << ": [";
  for (int32_t r = 0; r < profile.height; ++r) {
    std::string row;
    for (int32_t x = 0; x < profile.width; ++x) {
      const std::string cell =
          std::to_string(GetCode(profile, grid, LevelProfile::CellIndex(x, r)));
      // Cells after the first get one more space as a separator: at width 2, a 5 becomes one space
      // and 5 in the first column, two spaces and 5 in the others.
      row += std::string(x == 0 ? wide - cell.size() : wide + 1 - cell.size(), ' ') + cell;
    }
    out << (r == 0 ? "\n    " : ",\n    ") << Quoted(row);
  }
  out << "\n  ]";
}

// The shortest text that reads back to the same float.
std::string ShortestFloat(float value) {
  char text[32];
  // Tries 1 to 8 significant digits and stops at the first text that parses back to the same
  // value; 0.1f is done after one digit.
  for (int digits = 1; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) return text;
  }
  // Nine significant digits are enough to restore a finite float, so this last form needs no test.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// A kind without a name is written as its bare number, so the value still shows in the file.
template <typename Kind, typename NameOf>
std::string NameOrNumber(Kind kind, NameOf nameOf) {
  const std::string_view name = nameOf(kind);
  return name.empty() ? std::to_string(static_cast<int32_t>(kind)) : Quoted(name);
}

}  // namespace

// Puts out the whole-number fields, then the four with types of their own, then the grids that
// differ from a new record. Grids come last because each one brings its own leading comma.
std::string LevelFile::Write(const LevelProfile& profile) {
  std::ostringstream out;
  out << "{";
  // The first field follows the brace directly; from the second on, the separator carries the
  // comma.
  const char* separator = "\n  ";
  for (const IntField& field : IntFields()) {
    out << separator << Quoted(field.name) << ": " << profile.*field.member;
    separator = ",\n  ";
  }
  out << separator << "\"buttonPortion\": " << ShortestFloat(profile.buttonPortion);
  out << separator << "\"target\": " << NameOrNumber(profile.target, TargetName);
  out << separator << "\"limitation\": " << NameOrNumber(profile.limitation, LimitationName);
  out << separator << "\"countOfEachTargetCount\": [";
  for (std::size_t i = 0; i < profile.countOfEachTargetCount.size(); ++i) {
    out << (i == 0 ? "" : ", ") << profile.countOfEachTargetCount[i];
  }
  out << "]";
  for (const GridField& grid : GridFields()) {
    if (!IsDefaultOnBoard(profile, grid)) WriteGrid(out, profile, grid);
  }
  out << "\n}\n";
  return out.str();
}

// The text goes to a file beside the target and is renamed into place at the end, so a failed
// write leaves the old level as it was.
void LevelFile::Save(const LevelProfile& profile, const std::filesystem::path& path) {
  const std::string text = Write(profile);
  // Refuses a profile the game could not load, before anything is touched.
  Parse(text, path.string());
  // The suffix is added to the whole name: "a.json" becomes "a.json.partial" in the same folder,
  // where a rename need not copy data.
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a full disk shows up in the stream state tested next.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      throw LevelFileError(path.string(), "cannot be written: " + std::string(strerror(errno)));
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    std::filesystem::remove(partial, error);
    throw LevelFileError(path.string(), "cannot be written: " + error.message());
  }
}
