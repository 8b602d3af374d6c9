// A game played without drawing is the same game: the simulator and the tests
// of the rules skip the draw list, and nothing the player would see may change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/level.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "content/game_scene.h"
#include "content/shared_state.h"
#include "core/level_profile.h"
#include "platform/frame_output.h"
#include "platform/game_object.h"
#include "platform/headless/headless_driver.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "platform/random.h"
#include "profile/live_system_assistant.h"
#include "screens/c_panel.h"
#include "screens/game_camera.h"
#include "screens/ui_assistant.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "support/board_input.h"
#include "support/ui_input.h"

namespace {

// What a play left behind, frame by frame where it matters.
struct PlayRecord {
  std::vector<std::string> pages;   // each page shown, with the frame it showed on
  std::vector<std::string> boards;  // the chips of every cell after each move, and the score
  std::vector<std::string> sounds;  // each sound command with its frame
  int framesPresented = 0;
  int nextRandom = 0;  // the game's random stream where the play left it
  size_t lastDrawListSize = 0;
};

std::string Board(int score) {
  std::string cells = "score " + std::to_string(score) + ":";
  for (int y = 0; y < LevelProfile::maxSize; ++y)
    for (int x = 0; x < LevelProfile::maxSize; ++x)
      if (const Slot* slot = Slot::GetSlot(x, y)) {
        const Chip* chip = slot->GetChip();
        cells += " " + (chip ? chip->gameObject()->name : std::string("-"));
      }
  return cells;
}

// Opens the one level, plays `moves` of the game's best moves through the real
// mouse path and steps on until the game offers more moves.
PlayRecord Play(uint64_t seed, bool drawn, int moves) {
  PlayRecord record;
  HeadlessDriver driver(seed);
  ClearSharedStateWhenTornDown(driver.scene());
  driver.backend().SetDrawing(drawn);
  KeyValueStore::Install(std::make_shared<MemoryKeyValueStore>());
  KeyValueStore::Current().SetInt("FirstPass", 1);
  auto watch = UIAssistant::onShowPage.Add([&](const std::string& page) {
    record.pages.push_back(page + "@" + std::to_string(driver.engine().time().frameCount));
  });
  LevelProfile level;
  level.moveCount = moves;
  level.firstStarScore = 1000000;  // out of reach: the level runs out of moves
  GameOptions options;
  options.houseAdverts = false;
  const GameScene game = BuildGameScene(driver.scene(), options, {level});
  if (GameObject* music = driver.scene().Find("MusicArrival"))
    driver.scene().DestroyImmediate(music);
  SessionAssistant& session = *game.board.session;
  const AnimationAssistant& animation = *game.board.animation;
  auto resting = [&] {
    return session.animate == 0 && session.matching == 0 && session.gravity == 0 &&
           !animation.swaping;
  };
  auto settle = [&] {
    int quiet = 0;
    for (int frame = 0; frame < 60 * 30 && quiet < 30; ++frame) {
      driver.Step();
      quiet = resting() ? quiet + 1 : 0;
    }
  };
  auto shown = [&](const std::string& page) {
    return game.pages->GetCurrentPage() == page && CPanel::uiAnimation == 0;
  };
  driver.Step();
  LiveSystemAssistant::SetLives(LiveSystemAssistant::lives_limit);
  EXPECT_TRUE(driver.StepUntil([&] { return shown("LevelList"); }));
  Level::LoadLevel(1);
  EXPECT_TRUE(driver.StepUntil([&] { return shown("LevelSelectedPopup"); }, 300));
  EXPECT_TRUE(ClickButton(driver, "StartButton"));
  EXPECT_TRUE(driver.StepUntil([&] { return shown("Field"); }));
  driver.StepUntil([] { return GameCamera::main && GameCamera::main->playing; }, 600);
  settle();
  for (int move = 0; move < moves && session.isPlaying && animation.iteraction; ++move) {
    std::vector<SessionAssistant::Move> found = session.FindMoves();
    if (found.empty()) {
      settle();
      continue;
    }
    const auto best =
        std::max_element(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.potencial < b.potencial; });
    EXPECT_TRUE(DragChip(driver, best->fromX, best->fromY,
                         best->toX > best->fromX ? Side::Right : Side::Top));
    settle();
    record.boards.push_back(Board(session.score));
  }
  EXPECT_TRUE(driver.StepUntil([&] { return shown("NoMoreMoves"); }));
  for (const auto& entry : driver.backend().audio().entries())
    record.sounds.push_back(std::to_string(entry.frame) + " " +
                            std::string(entry.command.clipName()));
  record.framesPresented = driver.backend().framesPresented();
  record.nextRandom = Random::Range(0, 1 << 30);
  record.lastDrawListSize = driver.backend().lastFrame().drawList.size();
  return record;
}

TEST(UndrawnPlay, TheSameSeedPlaysTheSameGameWithAndWithoutDrawing) {
  for (uint64_t seed : {3u, 11u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const PlayRecord drawn = Play(seed, true, 6);
    const PlayRecord undrawn = Play(seed, false, 6);
    // The one difference: nothing was drawn.
    EXPECT_GT(drawn.lastDrawListSize, 0u);
    EXPECT_EQ(undrawn.lastDrawListSize, 0u);
    ASSERT_FALSE(drawn.boards.empty());
    EXPECT_EQ(drawn.pages, undrawn.pages);
    EXPECT_EQ(drawn.boards, undrawn.boards);
    EXPECT_EQ(drawn.sounds, undrawn.sounds);
    EXPECT_EQ(drawn.framesPresented, undrawn.framesPresented);
    EXPECT_EQ(drawn.nextRandom, undrawn.nextRandom);
  }
}

}  // namespace
