/*
 * Turns raw fuzzer bytes into a level, a stored profile or a link and checks what the game's own
 * readers make of them. Input that a reader refuses is a normal end and returns 0, while a promise
 * that does not hold goes through Check, which prints it and aborts the process. The level and
 * profile targets work by round trip: read, write, read again and compare.
 */
#include "fuzz/fuzz_targets.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bench/soak/soak_play.h"
#include "board/level_file.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/memory_key_value_store.h"
#include "profile/user_profile_utils.h"

namespace {

std::string_view Text(const uint8_t* data, size_t size) {
  // The view points into the fuzzer's buffer without a copy, so it must not outlive the call.
  return {reinterpret_cast<const char*>(data), size};
}

// A broken promise: report it the way a sanitizer would, so the input is kept.
void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// The game's log is not the fuzzer's output.
void Quiet() {
  // A static local is initialised once, so the sink is set on the first call and later inputs skip
  // it.
  static const bool silenced = [] {
    Log::SetSink([](Log::Level, std::string_view) {});
    return true;
  }();
  (void)silenced;
}

constexpr const char* kProfileKeys[] = {"Profile_name",      "Profile_current_level",
                                        "Profile_last_save", "Profile_next_live_time",
                                        "Profile_inventory", "Profile_score"};

// The six profile entries, one a line in key order; "#123" stores an integer.
void Store(std::string_view text, KeyValueStore& store) {
  // "Ann\n#5" stores the string "Ann" under the first key and the integer 5 under the second; the
  // text is then used up and the other four keys stay unset. An empty line before the end stores
  // an empty string.
  for (const char* key : kProfileKeys) {
    if (text.empty()) break;
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view value = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    int64_t number = 0;
    if (value.size() > 1 && value.front() == '#') {
      auto [at, error] = std::from_chars(value.data() + 1, value.data() + value.size(), number);
      // The number must fill the rest of the line: "#-3" becomes -3, while "#12x" and a value too
      // large for 64 bits are stored as strings.
      if (error == std::errc() && at == value.data() + value.size()) {
        store.SetInt(key, number);
        continue;
      }
    }
    store.SetString(key, std::string(value));
  }
}

}  // namespace

namespace fuzz {

int LevelFile(const uint8_t* data, size_t size) {
  try {
    // The leading :: is needed because LevelFile inside this namespace names the function.
    const LevelProfile level = ::LevelFile::Parse(Text(data, size), "fuzz.json");
    // What the reader accepts, the writer writes and the reader reads back the same.
    const LevelProfile again = ::LevelFile::Parse(::LevelFile::Write(level), "again.json");
    Check(::LevelFile::Write(again) == ::LevelFile::Write(level), "a level read back differs");
  } catch (const LevelFileError& refused) {
    // A refusal of the second parse lands here too, and passes only if its text also starts with
    // the first name.
    Check(std::string_view(refused.what()).starts_with("fuzz.json: "),
          "a refusal does not name the file");
  }
  return 0;
}

int BoardPlay(const uint8_t* data, size_t size) {
  Quiet();
  LevelProfile level;
  try {
    level = ::LevelFile::Parse(Text(data, size), "fuzz.json");
  } catch (const LevelFileError&) {
    return 0;
  }
  level.level = 1;
  // The input's size is the seed, so the same input replays the same play. The result is ignored:
  // 400 frames seldom need to finish a level, and only a crash counts.
  SoakPlay::Run({level}, 1, size, 400);
  return 0;
}

int StoredProfile(const uint8_t* data, size_t size) {
  Quiet();
  MemoryKeyValueStore store;
  Store(Text(data, size), store);
  Check(store.Flush(), "the memory store refused a flush");
  UserProfile read = UserProfileUtils::ReadProfileFromDevice(store);
  Check(!read.unreadSave, "a memory store failed a read");
  Check(UserProfileUtils::WriteProfileOnDevice(read, store), "the profile was not written");
  // The second store starts from the first one's disk, so the comparison covers what was really
  // written out.
  MemoryKeyValueStore reopened(store.disk());
  const UserProfile again = UserProfileUtils::ReadProfileFromDevice(reopened);
  // What was read survives being written: nothing the player had is lost.
  Check(again.name == read.name, "the name changed");
  Check(again.current_level == read.current_level, "the level changed");
  Check(again.next_live_time.ticks() == read.next_live_time.ticks(), "the next life moved");
  Check(again.inventory == read.inventory, "the inventory changed");
  Check(again.score == read.score, "the scores changed");
  return 0;
}

int LinkCheck(const uint8_t* data, size_t size) {
  Quiet();
  const std::string_view url = Text(data, size);
  if (!Application::IsOpenableLink(url)) return 0;
  auto startsWith = [&](std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  Check(startsWith("http://") || startsWith("https://"), "a link of another scheme was taken");
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    Check(byte > 0x20 && byte < 0x7f, "a link with a space or control character was taken");
    Check(c != '"' && c != '\'' && c != '`' && c != '\\', "a link with a quote was taken");
  }
  return 0;
}

}  // namespace fuzz
