/*
 * Turns JSON text into a LevelProfile and refuses what does not fit with a LevelFileError that
 * names the file and, where known, the field, row and cell. ReadFolder checks the entries of a
 * folder and calls Read on the files in number order; Read loads the text under a size bound and
 * passes it to Parse, which gives it to a Reader. The Reader parses the JSON, refuses repeated and
 * unknown fields, then fills the profile, leaving absent fields at their defaults. Grids come
 * last, since they are measured against the board size already in the profile.
 */
#include "board/level_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "board/level_file_fields.h"

namespace {

using nlohmann::json;
using namespace level_file_fields;

// "1 row", "2 rows".
std::string Count(std::size_t n, std::string_view thing) {
  return std::to_string(n) + " " + std::string(thing) + (n == 1 ? "" : "s");
}

std::string TypeName(const json& value) {
  // Fractions are tested first because is_number is true for them too. A value written 3.0 is
  // stored as a float and so counts as a fraction.
  if (value.is_number_float()) return "a fraction";
  if (value.is_number()) return "a whole number";
  return std::string(value.is_array() || value.is_object() ? "an " : "a ") + value.type_name();
}

// Edits (insert, delete, change a letter, ignoring case) that turn `a` into `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // One row of the edit table is kept and overwritten for each letter of `a`. Two swapped letters
  // cost two edits: "widht" to "width" gives 2.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Holds the previous row's value at j - 1, which row[j - 1] has already lost to the current
    // row.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
      const std::size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = row[j];
      row[j] = next;
    }
  }
  return row.back();
}

// The field a misspelt name most likely meant, or nothing when none is close.
std::string_view NearestFieldName(std::string_view name) {
  std::string_view best;
  // Starting at 3 with a strict comparison accepts at most 2 edits, and the earlier field wins a
  // tie. A name wrong only in its case has distance 0 and is found.
  std::size_t bestDistance = 3;
  for (std::string_view field : FieldNames()) {
    if (const std::size_t d = EditDistance(name, field); d < bestDistance) {
      best = field;
      bestDistance = d;
    }
  }
  return best;
}

// Line and column (from 1) of a byte position in the text.
std::string PositionOf(std::string_view text, std::size_t byte) {
  const std::size_t end = std::min(byte, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  const std::size_t column = end > lineStart ? end - lineStart : 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's explanation without its own prefix and position.
std::string Explanation(const json::parse_error& error) {
  std::string what = error.what();
  const auto column = what.find("column ");
  const auto colon = what.find(": ", column == std::string::npos ? 0 : column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  LevelProfile Read(std::string_view text) {
    const json root = ParseJson(text);
    if (!root.is_object()) {
      throw LevelFileError(file_, "a level must be a JSON object ({ ... }), not " + TypeName(root));
    }
    // Runs before any value is read: an absent field silently keeps its default, so a misspelt
    // name would otherwise go unnoticed.
    RefuseUnknownFields(root);
    LevelProfile profile;
    for (const IntField& field : IntFields()) {
      if (const json* value = Find(root, field.name)) {
        profile.*field.member = Int(*value, field.name, field.min, field.max);
      }
    }
    if (const json* value = Find(root, "buttonPortion")) profile.buttonPortion = Portion(*value);
    if (const json* value = Find(root, "target")) {
      profile.target = Named(*value, "target", Targets(), TargetName);
    }
    if (const json* value = Find(root, "limitation")) {
      profile.limitation = Named(*value, "limitation", Limitations(), LimitationName);
    }
    if (const json* value = Find(root, "countOfEachTargetCount")) {
      ReadTargetCounts(*value, profile);
    }
    // ReadGrid takes the width and height from the profile, so the number fields must have been
    // stored before this loop.
    for (const GridField& grid : GridFields()) {
      if (const json* value = Find(root, grid.name)) ReadGrid(*value, grid, profile);
    }
    return profile;
  }

 private:
  // Never returns, which lets Named end in a call to it without a value. Row and column are passed
  // counted from 0, as ReadGrid's loops count them.
  [[noreturn]] void Fail(std::string_view field, std::string problem,
                         std::optional<int> row = std::nullopt,
                         std::optional<int> column = std::nullopt) const {
    throw LevelFileError(file_, std::string(field), row, column, std::move(problem));
  }

  json ParseJson(std::string_view text) const {
    // The library keeps the last of two equal keys; a designer would lose the first.
    std::set<std::string> seen;
    const json::parser_callback_t refuseRepeats = [&](int depth, json::parse_event_t event,
                                                      json& parsed) {
      // Depth 1 means a key of the root object; keys of nested objects are not compared. Fail
      // throws out of the parser, and the handlers below catch only the library's own exceptions.
      if (event == json::parse_event_t::key && depth == 1 &&
          !seen.insert(parsed.get<std::string>()).second) {
        Fail(parsed.get<std::string>(), "is given twice");
      }
      return true;
    };
    try {
      return json::parse(text.begin(), text.end(), refuseRepeats);
    } catch (const json::parse_error& error) {
      throw LevelFileError(
          file_, "not valid JSON at " + PositionOf(text, error.byte) + ": " + Explanation(error));
    } catch (const json::out_of_range& error) {
      // A number too large for a double ("number overflow parsing '1e400'").
      const std::string what = error.what();
      // The number stands between the first and last quote of the message. With no quotes both
      // searches give npos, `open < close` is false and the number stays empty.
      const auto open = what.find('\'');
      const auto close = what.rfind('\'');
      const std::string number =
          open < close ? what.substr(open + 1, close - open - 1) : std::string();
      // This finds an index counted from 0, while PositionOf expects a count of bytes read, hence
      // the + 1 below.
      const auto at = number.empty() ? std::string_view::npos : text.find(number);
      throw LevelFileError(
          file_, std::string("not valid JSON") +
                     (at == std::string_view::npos ? "" : " at " + PositionOf(text, at + 1)) +
                     ": the number " + number + " is too large");
    } catch (const json::exception& error) {
      throw LevelFileError(file_, std::string("not valid JSON: ") + error.what());
    }
  }

  void RefuseUnknownFields(const json& root) const {
    // The library keeps keys sorted by default, so with several unknown fields the first by name
    // is reported, not the first in the file.
    for (const auto& [key, value] : root.items()) {
      const auto& names = FieldNames();
      if (std::find(names.begin(), names.end(), key) != names.end()) continue;
      const std::string_view near = NearestFieldName(key);
      Fail(key, near.empty() ? "is not a level field (names are case-sensitive)"
                             : "is not a level field; did you mean " + Quoted(near) + "?");
    }
  }

  // The pointer leads into `root` and is valid only while that lives. A field given as null is
  // still found, and its reader then refuses it by type.
  static const json* Find(const json& root, std::string_view name) {
    const auto it = root.find(std::string(name));
    return it == root.end() ? nullptr : &*it;
  }

  int32_t Int(const json& value, std::string_view field, int32_t min, int32_t max) const {
    if (!value.is_number_integer()) Fail(field, "must be a whole number, not " + TypeName(value));
    // Unsigned values above the signed range are refused by the range test below.
    const bool huge =
        value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX);
    // A value such as 9223372036854775808 does not fit int64_t, so INT64_MAX stands in for it.
    // That is above every possible `max`, and the message prints the original through dump().
    const int64_t n = huge ? INT64_MAX : value.get<int64_t>();
    if (n < min || n > max) {
      Fail(field, (huge ? value.dump() : std::to_string(n)) + " is outside " + std::to_string(min) +
                      ".." + std::to_string(max));
    }
    return static_cast<int32_t>(n);
  }

  float Portion(const json& value) const {
    // Any JSON number will do here, so 0 and 1 need no decimal point.
    if (!value.is_number()) Fail("buttonPortion", "must be a number, not " + TypeName(value));
    const double portion = value.get<double>();
    if (!(portion >= 0 && portion <= 1)) {
      Fail("buttonPortion", value.dump() + " is outside 0..1");
    }
    return static_cast<float>(portion);
  }

  template <typename Kind, typename NameOf>
  Kind Named(const json& value, std::string_view field, std::span<const Kind> kinds,
             NameOf nameOf) const {
    std::string names;
    // The list of allowed names is built first because both refusals below print it. The
    // comparison is exact, including case.
    for (Kind kind : kinds) names += (names.empty() ? "" : ", ") + Quoted(nameOf(kind));
    if (!value.is_string()) Fail(field, "must be one of " + names + ", not " + TypeName(value));
    for (Kind kind : kinds) {
      if (value.get<std::string>() == nameOf(kind)) return kind;
    }
    Fail(field, value.dump() + " is not one of " + names);
  }

  void ReadTargetCounts(const json& value, LevelProfile& profile) const {
    // The profile's own container fixes the length: a shorter or longer list is refused rather
    // than padded or cut.
    const auto size = profile.countOfEachTargetCount.size();
    if (!value.is_array() || value.size() != size) {
      Fail("countOfEachTargetCount",
           "must be a list of " + std::to_string(size) + " whole numbers, one per level colour");
    }
    for (std::size_t i = 0; i < size; ++i) {
      // The index goes into the field name, so a bad third entry is reported as
      // countOfEachTargetCount[2].
      const std::string entry = "countOfEachTargetCount[" + std::to_string(i) + "]";
      profile.countOfEachTargetCount[i] = Int(value[i], entry, 0, INT32_MAX);
    }
  }

  void ReadGrid(const json& value, const GridField& grid, LevelProfile& profile) const {
    const int width = profile.width;
    const int height = profile.height;
    if (!value.is_array()) {
      Fail(grid.name, "must be a list of row texts, not " + TypeName(value));
    }
    // The row count must match exactly, which also keeps value[r] inside the list in the loop
    // below.
    if (value.size() != static_cast<std::size_t>(height)) {
      Fail(grid.name, "has " + Count(value.size(), "row") + ", the board is " +
                          std::to_string(height) + " high");
    }
    for (int r = 0; r < height; ++r) {
      const json& row = value[static_cast<std::size_t>(r)];
      if (!row.is_string()) {
        Fail(grid.name, "must be a text of cells, not " + TypeName(row), r);
      }
      const std::vector<std::string> cells = SplitCells(row.get<std::string>());
      if (cells.size() != static_cast<std::size_t>(width)) {
        Fail(grid.name,
             "has " + Count(cells.size(), "cell") + ", the board is " + std::to_string(width) +
                 " wide",
             r);
      }
      for (int x = 0; x < width; ++x) {
        const std::string& cell = cells[static_cast<std::size_t>(x)];
        int64_t code = 0;
        // from_chars skips no spaces and takes no plus sign. It stops at the first character that
        // does not fit, so "3x" leaves `end` short of the cell's end and is refused, as is a
        // number too large for int64_t.
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), code);
        if (error != std::errc() || end != cell.data() + cell.size()) {
          Fail(grid.name, Quoted(cell) + " is not a whole number", r, x);
        }
        if (!grid.valid(code)) {
          Fail(grid.name,
               cell + " is not a " + std::string(grid.name) + " code (use " +
                   std::string(grid.codes) + ")",
               r, x);
        }
        // The cast to int32_t relies on grid.valid having refused every code outside that range.
        SetCode(profile, grid, LevelProfile::CellIndex(x, r), static_cast<int32_t>(code));
      }
    }
  }

  static std::vector<std::string> SplitCells(const std::string& row) {
    std::vector<std::string> cells;
    // Any run of whitespace separates cells, so columns may be aligned with extra spaces. "1  2 3"
    // gives three cells and an empty row gives none.
    std::istringstream words(row);
    for (std::string cell; words >> cell;) cells.push_back(cell);
    return cells;
  }

  std::string file_;
};

std::string TooLarge(std::uintmax_t bytes) {
  return "is " + std::to_string(bytes) + " bytes; a level file holds at most " +
         std::to_string(LevelFile::kMaxFileBytes) + " bytes";
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LevelFileError(path.string(), "cannot be opened: " + std::string(strerror(errno)));
  // Read at most one byte past the bound: a huge file is refused, not loaded.
  std::string text(LevelFile::kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets the end and fail bits, which is the normal case; only the
  // bad bit means a read error. gcount() then gives the real length.
  if (in.bad()) throw LevelFileError(path.string(), "cannot be read");
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > LevelFile::kMaxFileBytes) {
    // The text holds at most one byte more than the bound, so the real size is asked for the
    // message. If that fails, the number of bytes read is given instead.
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    throw LevelFileError(path.string(), TooLarge(error ? text.size() : bytes));
  }
  return text;
}

// What a folder entry named like a level is when it is no file to read.
std::optional<std::string> NotALevelFile(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  // status follows links, so a link to an ordinary file passes as a level file.
  const auto status = entry.status(error);
  if (error) {
    if (entry.is_symlink()) {
      std::error_code target;
      // Called only for the error code it leaves in `target`; when it leaves none, the message of
      // the first error is used.
      static_cast<void>(std::filesystem::exists(entry.path(), target));
      return "is a link that leads nowhere: " + (target ? target.message() : error.message());
    }
    return "cannot be looked at: " + error.message();
  }
  switch (status.type()) {
    case std::filesystem::file_type::regular:
      return std::nullopt;
    case std::filesystem::file_type::not_found:
      return "is a link to a file that does not exist";
    case std::filesystem::file_type::directory:
      return "is a folder, not a level file";
    case std::filesystem::file_type::fifo:
      return "is a pipe (FIFO), not a level file";
    default:
      return "is not an ordinary file";
  }
}

// The level number in a file name such as "007.json", or nothing.
std::optional<int32_t> LevelNumber(const std::filesystem::path& file) {
  const std::string stem = file.stem().string();
  // Nine digits give at most 999999999, which fits an int, so stoi cannot overflow. Signs and
  // empty names are refused here too.
  if (stem.empty() || stem.size() > 9 ||
      !std::all_of(stem.begin(), stem.end(),
                   [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return std::nullopt;
  }
  return std::stoi(stem);
}

}  // namespace

LevelProfile LevelFile::Parse(std::string_view text, const std::string& fileName) {
  // Checked here as well as in ReadText, because Parse can be called directly with text that came
  // from no file.
  if (text.size() > kMaxFileBytes) throw LevelFileError(fileName, TooLarge(text.size()));
  return Reader(fileName).Read(text);
}

LevelProfile LevelFile::Read(const std::filesystem::path& path) {
  return Parse(ReadText(path), path.string());
}

std::vector<LevelProfile> LevelFile::ReadFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) {
    throw LevelFileError(folder.string(), "cannot be read as a level folder: " + error.message());
  }
  std::map<int32_t, std::filesystem::path> files;
  for (auto next = entries; next != std::filesystem::directory_iterator();) {
    // The entry is copied because increment moves the iterator on, and the reference it gave would
    // no longer hold.
    const std::filesystem::directory_entry entry = *next;
    next.increment(error);
    // A failed increment leaves the iterator at the end, so without this test the loop would
    // finish quietly with part of the folder.
    if (error) {
      throw LevelFileError(folder.string(), "cannot be read as a level folder: " + error.message());
    }
    const auto& path = entry.path();
    // Editors leave hidden lock and backup files beside the levels.
    if (path.extension() != ".json" || path.filename().string().starts_with('.')) continue;
    // Skipping it would number every later level one lower.
    if (auto problem = NotALevelFile(entry)) throw LevelFileError(path.string(), *problem);
    const auto number = LevelNumber(path);
    if (!number) {
      throw LevelFileError(path.string(),
                           "is not named as a level: use its number, such as 001.json");
    }
    // Numbers are compared, not names: "1.json" and "001.json" collide.
    const auto [it, added] = files.emplace(*number, path);
    if (!added) {
      throw LevelFileError(path.string(), "has the same number as " + it->second.string());
    }
  }
  std::vector<LevelProfile> levels;
  for (const auto& [number, path] : files) {
    levels.push_back(Read(path));
    // The size after push_back is the position counted from 1, so gaps close up: files 2, 5 and 9
    // become levels 1, 2 and 3.
    levels.back().level = static_cast<int32_t>(levels.size());
  }
  return levels;
}
