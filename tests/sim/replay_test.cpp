/*
 * Checks that a recorded bot play can be written, read and played back to the same end, and that
 * files unfit for playback are refused. RecordedPlay and PlayedBack use the same SmallLevels,
 * since a replay repeats only on the levels it was recorded on. The refusal cases start from a
 * valid file and damage one thing in its JSON.
 */
#include "sim/replay.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "sim/level_play.h"
#include "sim/replay_player.h"
#include "sim/sim_levels.h"
#include "support/temp_folder.h"

namespace {

// The seed fixes the play, so two tests that pass 7 start from the same recording.
PlayOutcome RecordedPlay(uint64_t seed) {
  PlayRequest request;
  request.seed = seed;
  request.record = true;
  return PlayLevel(request, SmallLevels());
}

Replay::End PlayedBack(const Replay& replay) {
  return PlayBackHeadless(replay, GameOptions{}, SmallLevels());
}

}  // namespace

// A bot's play, written to a file and read back, plays again to the same
// score, moves, page and frame count.
TEST(Replay, RecordedPlayEndsTheSameWhenPlayedBack) {
  const PlayOutcome play = RecordedPlay(7);
  // A stuck play would not end on a result page, and one without drags would prove little about
  // inputs.
  ASSERT_NE(play.result, PlayResult::Stuck);
  ASSERT_TRUE(play.replay);
  ASSERT_GT(play.drags, 0);
  EXPECT_TRUE(ResultPage(play.replay->end.page)) << play.replay->end.page;
  EXPECT_EQ(play.replay->end.score, play.score);
  TempFolder folder;
  const auto file = folder.path() / "play.replay.json";
  play.replay->Write(file);
  const Replay read = Replay::Read(file);
  EXPECT_EQ(read.inputs.size(), play.replay->inputs.size());
  EXPECT_EQ(read.FrameCount(), play.frames);
  EXPECT_EQ(PlayedBack(read), play.replay->end);
}

// The same play with one drag left out of its inputs ends otherwise, so the
// check above tells a faithful playback from any playback.
TEST(Replay, PlaybackFollowsTheRecordedInputs) {
  const PlayOutcome play = RecordedPlay(7);
  ASSERT_TRUE(play.replay);
  Replay changed = *play.replay;
  // Drop the inputs from the first press on: the bot's drags never happen.
  size_t press = 0;
  while (press < changed.inputs.size() && !changed.inputs[press].second.mouseDown[0]) ++press;
  ASSERT_LT(press, changed.inputs.size());
  // Only the inputs are cut; the recorded frame times stay, so a different end comes from the
  // missing drags.
  changed.inputs.resize(press);
  EXPECT_NE(PlayedBack(changed), play.replay->end);
}

TEST(Replay, FramesOfDifferentLengthsAreKeptInOrder) {
  Replay replay;
  // The length 0.016 returns after 0.02, so a store that merely counted frames by length would
  // give the last two in the wrong order.
  for (float seconds : {0.016f, 0.016f, 0.02f, 0.016f}) replay.AddFrame(seconds);
  EXPECT_EQ(replay.FrameCount(), 4);
  EXPECT_EQ(replay.FrameTime(1), 0.016f);
  EXPECT_EQ(replay.FrameTime(2), 0.02f);
  EXPECT_EQ(replay.FrameTime(3), 0.016f);
}

// What Read refuses, each with a message naming the file and the fault.
struct RefusedReplay {
  const char* name;
  std::function<void(nlohmann::json&)> damage;
  const char* message;
};

class ReplayRefusal : public ::testing::TestWithParam<RefusedReplay> {};

TEST_P(ReplayRefusal, IsRefusedWithAClearMessage) {
  Replay replay;
  replay.AddFrame(1.f / 60.f);
  // One input at frame 0 gives the InputsOutOfOrder case an entry to repeat; a second input for
  // the same frame already counts as out of order.
  replay.inputs.emplace_back(0, InputSnapshot{});
  replay.end.page = "Field";
  TempFolder folder;
  const auto file = folder.path() / "r.json";
  replay.Write(file);
  nlohmann::json j = nlohmann::json::parse(std::ifstream(file));
  GetParam().damage(j);
  // The temporary stream is closed at the end of this statement, so Read finds the whole damaged
  // text.
  std::ofstream(file, std::ios::trunc) << j.dump();
  try {
    Replay::Read(file);
    FAIL() << "the replay was read";
  } catch (const ReplayError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, ReplayRefusal,
    ::testing::Values(
        RefusedReplay{"OtherVersion", [](nlohmann::json& j) { j["version"] = "0.0.1-old"; },
                      "was recorded by version 0.0.1-old of the game; this is version"},
        RefusedReplay{"NotAReplay", [](nlohmann::json& j) { j["kind"] = "level"; },
                      "is not a Sugar Seeds replay"},
        RefusedReplay{"MissingSeed", [](nlohmann::json& j) { j.erase("seed"); },
                      "is a damaged replay"},
        RefusedReplay{"InputsOutOfOrder",
                      [](nlohmann::json& j) { j["inputs"].push_back(j["inputs"][0]); },
                      "out of frame order"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Replay, AMissingFileIsNamed) {
  EXPECT_THROW(
      {
        try {
          Replay::Read("/nonexistent/r.json");
        } catch (const ReplayError& e) {
          EXPECT_STREQ(e.what(), "cannot read the replay /nonexistent/r.json");
          // Thrown again so that EXPECT_THROW sees the exception; the message could be compared
          // only inside the handler.
          throw;
        }
      },
      ReplayError);
}
