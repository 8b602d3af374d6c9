/*
 * Checks reading, writing and refusing level files in JSON. Parse works on text, Read and Save on
 * one file, and ReadFolder on a folder whose file names give the order of the levels. Good levels
 * are compared as whole profiles with ones built by setters. Bad input must raise a LevelFileError
 * that names the file and, where they apply, the field, row and column.
 */
#include "board/level_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Shows both levels as text when they differ, so a failure says which field.
void ExpectSameLevel(const LevelProfile& actual, const LevelProfile& expected) {
  EXPECT_TRUE(actual == expected) << "actual:\n"
                                  << LevelFile::Write(actual) << "expected:\n"
                                  << LevelFile::Write(expected);
}

// Reads in binary mode, so a comparison before and after a save covers every byte, line ends
// included.
std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every field and grid set away from its default, with the edge codes of each grid.
constexpr const char* kFullLevel = R"({
  "levelID": 77, "level": 4, "width": 3, "height": 2, "chipCount": 5,
  "targetColorCount": 12, "targetSugarDropsCount": 3,
  "firstStarScore": 10, "secondStarScore": 20, "thirdStarScore": 30,
  "buttonPortion": 0.25, "target": "SugarDrop", "limitation": "Time",
  "moveCount": 15, "duration": 60, "countOfEachTargetCount": [1, 2, 3, 4, 5, 6],
  "slot":      ["1 0 1",    "1   1 1"],
  "gravity":   ["0 1 2",    "3 0 0"],
  "generator": ["0 0 1",    "1 0 0"],
  "teleport":  ["0 14 0",   "144 0 1"],
  "sugarDrop": ["0 0 0",    "0 1 0"],
  "chip":      ["-1 0 9",   "6 1 0"],
  "jelly":     ["-2 1 2",   "0 0 5"],
  "block":     ["0 1 2",    "3 4 5"],
  "powerup":   ["0 1 0",    "0 0 250"],
  "wallV":     ["1 0 0",    "0 1 0"],
  "wallH":     ["0 0 1",    "0 0 0"]
})";

// The same level as kFullLevel, built without the parser so that the two can be compared. Only
// cells that differ from a new profile are set, so the rest also checks that the text's plain
// values match the defaults.
LevelProfile FullLevel() {
  LevelProfile p;
  p.levelID = 77;
  p.level = 4;
  p.width = 3;
  p.height = 2;
  p.chipCount = 5;
  p.targetColorCount = 12;
  p.targetSugarDropsCount = 3;
  p.firstStarScore = 10;
  p.secondStarScore = 20;
  p.thirdStarScore = 30;
  p.buttonPortion = 0.25f;
  p.target = FieldTarget::SugarDrop;
  p.limitation = Limitation::Time;
  p.moveCount = 15;
  p.duration = 60;
  p.countOfEachTargetCount = {1, 2, 3, 4, 5, 6};
  // Row 0 is the top row of the file.
  p.SetSlot(1, 0, false);
  p.SetGravity(1, 0, 1);
  p.SetGravity(2, 0, 2);
  p.SetGravity(0, 1, 3);
  // A new profile has generators along the top row. The text keeps just the one in column 2, so
  // the other two must be switched off.
  p.SetGenerator(0, 0, false);
  p.SetGenerator(1, 0, false);
  p.SetGenerator(0, 1, true);
  p.SetTeleport(1, 0, 14);
  // 144 is the highest teleport code a file may hold, as the refused 145 in the table below shows.
  p.SetTeleport(0, 1, 144);
  p.SetTeleport(2, 1, 1);
  p.SetSugarDrop(1, 1, true);
  p.SetChip(0, 0, -1);
  p.SetChip(2, 0, 9);
  p.SetChip(0, 1, 6);
  p.SetChip(1, 1, 1);
  p.SetJelly(0, 0, -2);
  p.SetJelly(1, 0, 1);
  p.SetJelly(2, 0, 2);
  p.SetJelly(2, 1, 5);
  // Gives the six cells the codes 0 to 5 in reading order, so each block code appears once. Cell
  // (2, 1) gets 2 + 3 = 5.
  for (int32_t x = 0; x < 3; ++x) {
    p.SetBlock(x, 0, x);
    p.SetBlock(x, 1, x + 3);
  }
  p.SetPowerup(1, 0, 1);
  // Power-up codes have no upper limit in the file, only a lower one of 0.
  p.SetPowerup(2, 1, 250);
  p.SetWallV(0, 0, true);
  p.SetWallV(1, 1, true);
  p.SetWallH(2, 0, true);
  return p;
}

TEST(LevelFileTest, ReadsEveryFieldAndCellCode) {
  ExpectSameLevel(LevelFile::Parse(kFullLevel, "full.json"), FullLevel());
}

TEST(LevelFileTest, LeftOutFieldsAndGridsKeepTheNewRecordValues) {
  // An object with no fields is a valid level and must equal a newly made profile.
  ExpectSameLevel(LevelFile::Parse("{}", "empty.json"), LevelProfile());

  // Only the size and one chip are set. Everything else, including grid cells outside the 4 by 3
  // area, must stay as in a new profile.
  LevelProfile small;
  small.width = 4;
  small.height = 3;
  small.SetChip(3, 2, 9);
  // Generators stay along the top and sugar-drop cells along row 11.
  ExpectSameLevel(LevelFile::Parse(R"({"width": 4, "height": 3,
                                       "chip": ["0 0 0 0", "0 0 0 0", "0 0 0 9"]})",
                                   "small.json"),
                  small);
}

TEST(LevelFileTest, WriteThenReadGivesTheSameLevel) {
  // Starts from the small full level and stretches it to the largest size, so every row and column
  // has to be written out and read back.
  LevelProfile big = FullLevel();
  big.width = LevelProfile::maxSize;
  big.height = LevelProfile::maxSize;
  big.buttonPortion = 0.1f;  // not exact in binary: the text must still read back to it
  big.target = FieldTarget::Color;
  // The far corner, index 11 of 12, shows that the last row and column are not lost.
  big.SetChip(11, 11, 3);
  // Sugar-drop cells are on along row 11 by default, so switching one off proves that the written
  // grid overrides the default.
  big.SetSugarDrop(4, 11, false);
  big.SetWallH(11, 10, true);
  // The default profile is included because a writer that leaves something out would only be right
  // if the reader fills in the same value.
  for (const LevelProfile& level : {FullLevel(), big, LevelProfile()}) {
    ExpectSameLevel(LevelFile::Parse(LevelFile::Write(level), "written.json"), level);
  }

  const TempFolder folder;
  const fs::path file = folder.path() / "005.json";
  // The loop above stays in memory. This part takes the same level through a real file.
  LevelFile::Save(big, file);
  ExpectSameLevel(LevelFile::Read(file), big);
}

TEST(LevelFileTest, SaveRefusesALevelTheGameCannotLoadAndKeepsTheOldFile) {
  const TempFolder folder;
  const fs::path file = folder.path() / "003.json";
  // A good file is saved first, so that the refused save has something it could damage.
  LevelFile::Save(FullLevel(), file);
  const std::string saved = ReadWhole(file);

  LevelProfile broken = FullLevel();
  // 4 is one past the last gravity code. The setter takes it without complaint, so the check has
  // to happen in Save.
  broken.SetGravity(2, 1, 4);
  try {
    LevelFile::Save(broken, file);
    ADD_FAILURE() << "saved a level with gravity 4";
  } catch (const LevelFileError& e) {
    EXPECT_EQ(e.field(), "gravity");
    // The error reports the row before the column, the reverse of the setter's order: column 2 of
    // row 1.
    EXPECT_EQ(e.row(), 1);
    EXPECT_EQ(e.column(), 2);
  }
  EXPECT_EQ(ReadWhole(file), saved);
  // One entry in the folder means that the refused save left no half-written or temporary file
  // next to the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// One bad input and the error it must cause. Row and column stay empty when the fault is not in a
// single cell: a row of the wrong length has a row but no column, and a wrong field has neither.
struct BrokenFile {
  const char* what;
  std::string text;
  std::string field;
  std::optional<int> row;
  std::optional<int> column;
  std::string problem;  // a part of the message
};

// A 3 x 2 level with the given fields added.
std::string Level(const std::string& fields) {
  // The added fields must fit the 3 by 2 size given here, or the size error would hide the one
  // being tested.
  return R"({"width": 3, "height": 2, )" + fields + "}";
}

// Puts the code in the last cell, so each error from it must name row 1, column 2. All other cells
// hold a valid 0.
std::string Chip(const std::string& code) {
  return Level(R"("chip": ["0 0 0", "0 0 )" + code + R"("])");
}

// Each entry breaks one rule, and many lie just past the end of a range: width 0 and 13 for 1..12,
// chip 7, 8 and 10 around the permitted 9. Numbers beyond 32 and 64 bits must be reported as
// written, not wrapped into range.
std::vector<BrokenFile> BrokenFiles() {
  const auto none = std::nullopt;
  // Faults in the JSON itself carry an empty field, as they belong to none, and give a line and
  // column in the message instead. In the list of colour counts the index is part of the field
  // name, as in countOfEachTargetCount[2], while row and column stay empty.
  return {
      {"unknown field", Level(R"("colour": 3)"), "colour", none, none,
       "is not a level field (names are case-sensitive)"},
      {"wrong case", Level(R"("MoveCount": 3)"), "MoveCount", none, none,
       R"(is not a level field; did you mean "moveCount"?)"},
      {"misspelt", Level(R"("sugarDorp": [])"), "sugarDorp", none, none,
       R"(did you mean "sugarDrop"?)"},
      {"field twice", Level(R"("chipCount": 5, "chipCount": 4)"), "chipCount", none, none,
       "is given twice"},
      {"number as text", Level(R"("moveCount": "20")"), "moveCount", none, none,
       "must be a whole number, not a string"},
      {"fraction", Level(R"("moveCount": 20.5)"), "moveCount", none, none,
       "must be a whole number, not a fraction"},
      {"negative moves", Level(R"("moveCount": -1)"), "moveCount", none, none,
       "-1 is outside 0..2147483647"},
      {"beyond 32 bits", Level(R"("duration": 99999999999)"), "duration", none, none,
       "99999999999 is outside 0..2147483647"},
      {"beyond 64 bits", Level(R"("duration": 18446744073709551615)"), "duration", none, none,
       "18446744073709551615 is outside"},
      {"too wide", R"({"width": 13})", "width", none, none, "13 is outside 1..12"},
      {"no width", R"({"width": 0})", "width", none, none, "0 is outside 1..12"},
      {"too high", R"({"height": 13})", "height", none, none, "13 is outside 1..12"},
      {"seven colours", Level(R"("chipCount": 7)"), "chipCount", none, none, "7 is outside 1..6"},
      {"no colours", Level(R"("chipCount": 0)"), "chipCount", none, none, "0 is outside 1..6"},
      {"portion above 1", Level(R"("buttonPortion": 1.5)"), "buttonPortion", none, none,
       "1.5 is outside 0..1"},
      {"portion below 0", Level(R"("buttonPortion": -0.25)"), "buttonPortion", none, none,
       "-0.25 is outside 0..1"},
      {"portion as text", Level(R"("buttonPortion": "half")"), "buttonPortion", none, none,
       "must be a number, not a string"},
      {"unknown goal", Level(R"("target": "Score")"), "target", none, none,
       R"("Score" is not one of "None", "Jelly", "Block", "Color", "SugarDrop")"},
      {"goal as number", Level(R"("target": 3)"), "target", none, none, "must be one of \"None\""},
      {"limit in lower case", Level(R"("limitation": "moves")"), "limitation", none, none,
       R"("moves" is not one of "Moves", "Time")"},
      {"short colour counts", Level(R"("countOfEachTargetCount": [1, 2, 3])"),
       "countOfEachTargetCount", none, none, "must be a list of 6 whole numbers"},
      {"negative colour count", Level(R"("countOfEachTargetCount": [0, 0, -1, 0, 0, 0])"),
       "countOfEachTargetCount[2]", none, none, "-1 is outside 0.."},
      {"chip 7", Chip("7"), "chip", 1, 2, "7 is not a chip code (use -1, 0..6 or 9)"},
      {"chip 8", Chip("8"), "chip", 1, 2, "8 is not a chip code"},
      {"chip 10", Chip("10"), "chip", 1, 2, "10 is not a chip code"},
      {"chip -2", Chip("-2"), "chip", 1, 2, "-2 is not a chip code"},
      {"gravity 4", Level(R"("gravity": ["0 4 0", "0 0 0"])"), "gravity", 0, 1,
       "4 is not a gravity code (use 0..3)"},
      {"gravity -1", Level(R"("gravity": ["0 0 0", "-1 0 0"])"), "gravity", 1, 0,
       "-1 is not a gravity code"},
      {"block 6", Level(R"("block": ["0 0 6", "0 0 0"])"), "block", 0, 2,
       "6 is not a block code (use 0..5)"},
      {"block -1", Level(R"("block": ["0 0 0", "0 -1 0"])"), "block", 1, 1,
       "-1 is not a block code"},
      {"teleport 145", Level(R"("teleport": ["0 0 0", "0 145 0"])"), "teleport", 1, 1,
       "145 is not a teleport code (use 0..144)"},
      {"teleport -1", Level(R"("teleport": ["-1 0 0", "0 0 0"])"), "teleport", 0, 0,
       "-1 is not a teleport code"},
      {"powerup -1", Level(R"("powerup": ["0 0 0", "0 0 -1"])"), "powerup", 1, 2,
       "-1 is not a powerup code (use 0 or more)"},
      {"slot 2", Level(R"("slot": ["1 2 1", "1 1 1"])"), "slot", 0, 1,
       "2 is not a slot code (use 0 or 1)"},
      {"wall -1", Level(R"("wallH": ["0 0 0", "0 0 -1"])"), "wallH", 1, 2,
       "-1 is not a wallH code"},
      {"jelly beyond 32 bits", Level(R"("jelly": ["0 0 0", "0 0 4294967296"])"), "jelly", 1, 2,
       "4294967296 is not a jelly code"},
      {"letter in a row", Level(R"("sugarDrop": ["0 0 x", "0 0 0"])"), "sugarDrop", 0, 2,
       R"("x" is not a whole number)"},
      {"fraction in a row", Level(R"("generator": ["1 1 1", "0 0.5 0"])"), "generator", 1, 1,
       R"("0.5" is not a whole number)"},
      {"short row", Level(R"("gravity": ["0 0 0", "0 0"])"), "gravity", 1, none,
       "has 2 cells, the board is 3 wide"},
      {"long row", Level(R"("wallV": ["0 0 0 0", "0 0 0"])"), "wallV", 0, none,
       "has 4 cells, the board is 3 wide"},
      {"missing row", Level(R"("slot": ["1 1 1"])"), "slot", none, none,
       "has 1 row, the board is 2 high"},
      {"grid as one text", Level(R"("slot": "111 111")"), "slot", none, none,
       "must be a list of row texts, not a string"},
      {"row as numbers", Level(R"("slot": [[1, 1, 1], [1, 1, 1]])"), "slot", 0, none,
       "must be a text of cells, not an array"},
      {"missing comma", "{\n  \"width\": 3\n  \"height\": 2\n}", "", none, none,
       "not valid JSON at line 3, column 10"},
      {"cut short", "{\"width\": 3,", "", none, none, "not valid JSON at line 1"},
      {"empty file", "", "", none, none, "not valid JSON at line 1, column 1"},
      {"not an object", "[1, 2]", "", none, none,
       "a level must be a JSON object ({ ... }), not an array"},
      {"number beyond a double", "{\n  \"moveCount\": 1e400\n}", "", none, none,
       "not valid JSON at line 2, column 16: the number 1e400 is too large"},
      {"over the size bound",
       Level(R"("slot": [")" + std::string(LevelFile::kMaxFileBytes, '1') + R"("])"), "", none,
       none, "a level file holds at most 1048576 bytes"},
  };
}

TEST(LevelFileTest, BrokenFilesAreRefusedNamingFileFieldRowAndColumn) {
  const TempFolder folder;
  for (const BrokenFile& c : BrokenFiles()) {
    SCOPED_TRACE(c.what);
    // Every case writes to the same name, so each round replaces the text of the one before.
    const fs::path file = folder.Put("broken.json", c.text);
    try {
      LevelFile::Read(file);
      // ADD_FAILURE records the failure and goes on, so one accepted file does not stop the
      // remaining cases.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const LevelFileError& e) {
      EXPECT_EQ(e.file(), file.string());
      EXPECT_EQ(e.field(), c.field);
      EXPECT_EQ(e.row(), c.row);
      EXPECT_EQ(e.column(), c.column);
      const std::string message = e.what();
      EXPECT_TRUE(message.starts_with(file.string() + ": ")) << message;
      // Only a part of the message is searched for, which lets the table leave out endings such as
      // the full list of permitted values.
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

TEST(LevelFileTest, MessagesReadAsOneLine) {
  try {
    // Parse uses the path only to name the source in errors, so no such file has to exist.
    LevelFile::Parse(Chip("7"), "levels/004.json");
    ADD_FAILURE() << "no error";
  } catch (const LevelFileError& e) {
    // Pins the whole message: file, field, row, column, then the problem. Rows and columns count
    // from 0, so the last cell of a 3 by 2 level is row 1, column 2.
    EXPECT_STREQ(
        e.what(),
        "levels/004.json: chip, row 1, column 2: 7 is not a chip code (use -1, 0..6 or 9)");
  }
}

TEST(LevelFileTest, FolderLevelsAreNumberedInTheOrderOfTheirFileNumbers) {
  const TempFolder folder;
  // Widths 1, 2 and 3 mark the place each file should take: 2, 15, 20. Sorted as text, "020.json"
  // would come before "15.json" and the widths would be out of order. The "level": 9 here must
  // give way to the number from the order, 3.
  folder.Put("020.json", R"({"width": 3, "level": 9})");
  folder.Put("002.json", R"({"width": 1})");
  folder.Put("15.json", R"({"width": 2})");
  // Not levels: notes, an editor's lock file, a subfolder.
  folder.Put("README.md", "# notes");
  // Its text is not JSON, so the read would fail if this file were taken for a level.
  folder.Put(".#002.json", "not json");
  fs::create_directory(folder.path() / "old");
  // The unusual width 12 would show up in the results if subfolders were searched.
  folder.Put("old/001.json", R"({"width": 12})");

  const std::vector<LevelProfile> levels = LevelFile::ReadFolder(folder.path());
  ASSERT_EQ(levels.size(), 3u);
  // Level numbers run from 1 without gaps, whatever the gaps between the file numbers: 2, 15 and
  // 20 become 1, 2 and 3.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(levels[i].width, static_cast<int32_t>(i + 1));
    EXPECT_EQ(levels[i].level, static_cast<int32_t>(i + 1));
  }
}

TEST(LevelFileTest, FoldersWithBadlyNamedOrBrokenFilesAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string blamed;  // the file (or folder) the message names
    std::string problem;
  };
  // "7.json" and "007.json" both mean level 7, so their order would be undefined. The text
  // "7.json" also occurs inside "007.json", so the check passes whichever of the two is named
  // first.
  const std::vector<Case> cases = {
      {"a draft among the levels",
       {{"001.json", "{}"}, {"draft.json", "{}"}},
       "draft.json",
       "is not named as a level: use its number, such as 001.json"},
      {"two files for one number",
       {{"7.json", "{}"}, {"007.json", "{}"}},
       "7.json",
       "has the same number as"},
      {"a broken level",
       {{"001.json", "{}"}, {"002.json", R"({"chipCount": 9})"}},
       "002.json",
       "chipCount: 9 is outside 1..6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case keeps the files of one from affecting the next.
    const TempFolder folder;
    for (const auto& [name, text] : c.files) folder.Put(name, text);
    try {
      LevelFile::ReadFolder(folder.path());
      ADD_FAILURE() << "folder accepted";
    } catch (const LevelFileError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.blamed), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
  // A missing folder or file must give a LevelFileError as well, so callers need to handle only
  // that one type.
  EXPECT_THROW(LevelFile::ReadFolder(TempFolder().path() / "missing"), LevelFileError);
  EXPECT_THROW(LevelFile::Read(TempFolder().path() / "missing.json"), LevelFileError);
}

// Things named like a level that are no file to read: each is refused naming
// it, since skipping one would renumber every later level.
TEST(LevelFileTest, EntriesNamedLikeALevelThatAreNoFileAreRefusedNamingThem) {
  struct Case {
    const char* what;
    // Receives the folder and not the full path, because the link cases need a second path inside
    // it.
    std::function<void(const fs::path&)> make;  // makes 002.json in the folder
    std::string problem;
  };
  // A link to itself can never be resolved, and a link to a missing file has no target, so both
  // get the same message. The pipe has to be recognised by its type: opening one to read normally
  // waits for a writer, and here none ever comes.
  const std::vector<Case> cases = {
      {"a link to itself",
       [](const fs::path& f) { fs::create_symlink(f / "002.json", f / "002.json"); },
       "is a link that leads nowhere"},
      {"a link to nothing",
       [](const fs::path& f) { fs::create_symlink(f / "gone.json", f / "002.json"); },
       "is a link that leads nowhere"},
      {"a folder", [](const fs::path& f) { fs::create_directory(f / "002.json"); },
       "is a folder, not a level file"},
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo((f / "002.json").c_str(), 0600), 0); },
       "is a pipe (FIFO), not a level file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder folder;
    // Valid levels on both sides of the bad entry. If 002.json were skipped, 003.json would
    // quietly become level 2.
    folder.Put("001.json", "{}");
    folder.Put("003.json", "{}");
    c.make(folder.path());
    try {
      LevelFile::ReadFolder(folder.path());
      ADD_FAILURE() << "folder accepted";
    } catch (const LevelFileError& e) {
      // The error must carry the exact path of the bad entry, not just the folder or one of its
      // valid neighbours.
      EXPECT_EQ(e.file(), (folder.path() / "002.json").string());
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}

}  // namespace
