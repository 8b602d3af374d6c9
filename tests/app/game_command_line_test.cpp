// The game binary's answers to its command line, before any window opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/sqlite_key_value_store.h"
#include "support/temp_folder.h"

namespace {

// One run of the binary: its arguments, the exit status and text it must give, and whether
// save/save.db exists afterwards.
struct Start {
  std::vector<std::string> args;
  int status;
  std::string says;  // a line of its output contains this
  bool opensSave = false;
};

// Runs the real binary once for each row. No display is offered, so even the start that passes all
// checks ends by itself, with status 1.
TEST(GameCommandLine, AnswersHelpWrongFlagsAndWrongStartsWithoutOpeningAWindow) {
  TempFolder folder;
  const std::string dir = folder.path().string();
  std::filesystem::create_directories(folder.path() / "levels");
  // The JSON breaks off after its first field, so reading the level must fail and the message must
  // name the file.
  folder.Put("levels/001.json", "{ \"width\": 9,");
  std::filesystem::create_directories(folder.path() / "empty");
  // A save whose second page a failing disk zeroed.
  std::filesystem::create_directories(folder.path() / "damaged");
  {
    SqliteKeyValueStore save(folder.path() / "damaged" / "save.db");
    // 200 values of 60 characters make at least 12000 bytes, more than two pages of 4096, so the
    // page zeroed below is one in use.
    for (int i = 0; i < 200; ++i)
      save.SetString("entry " + std::to_string(i), std::string(60, 'x'));
    // The entries must be in the file before it is damaged; the end of this scope then closes the
    // store.
    ASSERT_TRUE(save.Flush());
  }
  {
    // Opening for both reading and writing keeps the existing content, where writing alone would
    // empty the file.
    std::fstream file(folder.path() / "damaged" / "save.db",
                      std::ios::in | std::ios::out | std::ios::binary);
    // Bytes 0 to 4095 stay whole, so the file keeps its SQLite header and the damage lies behind
    // it.
    file.seekp(4096);
    file.write(std::string(4096, '\0').data(), 4096);
  }
  // The last row must stay last: it creates the save that earlier rows, using the same folder,
  // expect to be absent. Wrong arguments end with 2, starts that fail later with 1.
  const Start runs[] = {
      {{"--help"}, 0, "usage: sugar_seeds"},
      {{"--bogus"}, 2, "unknown option --bogus"},
      {{"--size", "wide"}, 2, "--size needs WIDTHxHEIGHT"},
      {{"--level", "999", "--data-dir", dir + "/save"}, 2, "there is no level 999"},
      {{"--levels-dir", dir + "/levels", "--data-dir", dir + "/save"}, 1, "001.json"},
      {{"--levels-dir", dir + "/empty", "--data-dir", dir + "/save"}, 1, "holds no level files"},
      {{"--data-dir", dir + "/damaged"}, 1, "cannot keep progress in the save"},
      {{"--data-dir", dir + "/save"}, 1, "no display", true},
  };
  for (const Start& run : runs) {
    std::vector<std::string> argv{SUGAR_GAME_BINARY};
    argv.insert(argv.end(), run.args.begin(), run.args.end());
    const std::string log = dir + "/out.log";
    // ChildProcess appends to its log, so text left from the previous row could satisfy this one.
    std::remove(log.c_str());
    std::optional<int> status;
    {
      ChildProcess game(argv,
                        {{"DISPLAY", ""},
                         {"WAYLAND_DISPLAY", ""},
                         {"SDL_VIDEODRIVER", ""},
                         {"SDL_AUDIODRIVER", "dummy"},
                         {"ASAN_OPTIONS", "detect_leaks=0"}},
                        log);
      // After 60 seconds without an end the status stays empty, which equals no expected number,
      // and the scope's end kills the game before its log is read.
      status = game.Wait(std::chrono::seconds(60));
    }
    std::ifstream in(log);
    const std::string output{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(status, run.status) << run.args[0] << "\n" << output;
    EXPECT_NE(output.find(run.says), std::string::npos) << run.args[0] << "\n" << output;
    // A start refused before play leaves no save behind.
    EXPECT_EQ(std::filesystem::exists(folder.path() / "save" / "save.db"), run.opensSave)
        << run.args[0];
  }
}

}  // namespace
