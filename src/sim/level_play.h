#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/game_scene.h"
#include "core/level_profile.h"
#include "sim/replay.h"

// One play of one level by a bot, through the player's input path, frame by
// frame at the game's fixed step, with no drawing and no waiting.
struct PlayRequest {
  int level = 1;
  uint64_t seed = 1;
  std::string bot = "greedy";
  // A play that shows no result page within this many frames is stuck.
  int maxFrames = 60 * 60 * 15;
  // The bot's thinking time before each move on a level with a time limit,
  // where the clock runs while a player looks for a move.
  float thinkSeconds = 1.f;
  int width = 540;
  int height = 960;
  // Keep the play's replay in the result.
  bool record = false;
};

enum class PlayResult { Win, Lose, Stuck };
const char* ResultName(PlayResult result);

struct PlayOutcome {
  PlayResult result = PlayResult::Stuck;
  int stars = 0;  // star thresholds the score reached on a win
  int score = 0;
  bool timeLimit = false;
  int used = 0;   // moves used, or whole seconds used on a time level, when the goal was reached
                  // or the limit ran out
  int limit = 0;  // the level's moves or seconds
  int shuffles = 0;
  int frames = 0;
  int drags = 0;
  std::optional<Replay> replay;
  // For a stuck play: what the game stood waiting on at the last frame.
  std::string stuckState;
};

// Plays `request` on the game built from `levels`. Throws std::invalid_argument
// for an unknown bot or a level that is not among `levels`.
PlayOutcome PlayLevel(const PlayRequest& request, const std::vector<LevelProfile>& levels);

// The frame at which a play stands still waiting for a player's move: the
// board rests, nothing swaps and the session takes input.
bool ReadyForMove();
// Builds the game for a play without a listener: as the game does, but without
// the music loops, whose synthesis would cost more than the play (the music
// draws nothing from the game's random stream, so the game is the same).
GameScene BuildSilentGameScene(Scene& scene, const GameOptions& options,
                               const std::vector<LevelProfile>& levels);

// What the running level stands on, for a play that does not end: the page,
// the session's flags and counters and the chips still being destroyed, in
// words separated by semicolons.
std::string DescribeStandstill(Scene& scene);

// The page that ends a level: "YouWin", "YouWinBestScore" or "YouLose".
bool ResultPage(const std::string& page);
