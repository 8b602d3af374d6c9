#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/key_value_store.h"

// The version of the game; a replay recorded by another version is refused,
// since its inputs would not lead to the same game.
inline constexpr const char* kGameVersion = SUGAR_GAME_VERSION;

// A replay that cannot be read or does not belong to this game; the message
// names the file and what is wrong with it.
class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Everything a run of the game needs to be played again exactly: how it
// started (seed, level, screen, save, wall clock), every frame's length and
// every input snapshot that differs from the one before, by frame number,
// and how it ended.
struct Replay {
  std::string version = kGameVersion;
  uint64_t seed = 1;
  int level = 0;  // the level started at once; 0 for the level map
  int width = 540;
  int height = 960;
  bool houseAdverts = true;
  int64_t clockMicros = 0;  // the wall clock (UTC) at the start
  int64_t utcOffsetSeconds = 0;
  std::map<std::string, KeyValueStore::Value> save;  // the save's entries at the start
  // Frame lengths, run-length coded: `count` frames of `seconds` each.
  std::vector<std::pair<int, float>> frameTimes;
  // The input of frame `first` and of every frame after it up to the next entry.
  std::vector<std::pair<int, InputSnapshot>> inputs;

  struct End {
    int frames = 0;
    int score = 0;
    int moves = 0;  // moves left on a moves level, whole seconds left on a time level
    std::string page;
    bool operator==(const End&) const = default;
  };
  End end;

  int FrameCount() const;
  // Length of frame `frame`; the last length for frames past the end.
  float FrameTime(int frame) const;
  void AddFrame(float seconds);

  // Writes the replay as JSON; throws ReplayError naming the file when it cannot.
  void Write(const std::filesystem::path& file) const;
  // Throws ReplayError naming `file` when a replay could not be written there,
  // so a run that records learns it before it starts. Leaves no file behind.
  static void CheckWritable(const std::filesystem::path& file);
  // Reads a replay; throws ReplayError naming the file and the fault, also for
  // a replay from another version of the game.
  static Replay Read(const std::filesystem::path& file);

  // The entries of the current save that a replay carries.
  static std::map<std::string, KeyValueStore::Value> SaveEntries(const KeyValueStore& store);
  // How the running game stands now: score, moves or seconds left, page.
  static End EndNow(int frames);
  // "score 120, moves 3, page YouLose after 900 frames".
  static std::string Describe(const End& end);
};

bool SameInput(const InputSnapshot& a, const InputSnapshot& b);

// Stands in front of the backend that really runs and writes down each
// frame's input snapshot (when it changed) and length into `replay`. The
// inner backend may be attached after the engine is made, before its first frame.
class RecordingBackend : public Backend {
 public:
  explicit RecordingBackend(Replay& replay, Backend* inner = nullptr)
      : inner_(inner), replay_(replay) {}
  void Attach(Backend& inner) { inner_ = &inner; }
  InputSnapshot PollInput() override;
  void Present(FrameOutput& frame) override;
  // Draws when the backend behind it draws.
  bool drawsFrames() const override { return inner_ ? inner_->drawsFrames() : true; }
  int frames() const { return frames_; }

 private:
  Backend* inner_;
  Replay& replay_;
  int frames_ = 0;
};

// Gives the engine the recorded input instead of the inner backend's, which
// still runs (a window keeps answering) and presents every frame.
class ReplayBackend : public Backend {
 public:
  explicit ReplayBackend(const Replay& replay, Backend* inner = nullptr)
      : inner_(inner), replay_(replay) {}
  void Attach(Backend& inner) { inner_ = &inner; }
  InputSnapshot PollInput() override;
  void Present(FrameOutput& frame) override { inner_->Present(frame); }
  int frame() const { return frame_; }

 private:
  Backend* inner_;
  const Replay& replay_;
  int frame_ = 0;
  size_t next_ = 0;
  InputSnapshot current_;
};
