#include "content/music_arrival.h"

#include <gtest/gtest.h>

#include "audio/audio_assistant.h"
#include "content/game_scene.h"
#include "core/level_profile.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "support/engine_fixture.h"

namespace {

using MusicArrivalTest = EngineTest;

// The loops are made a piece a frame after the first picture, then the music
// the level list asked for meanwhile starts.
TEST_F(MusicArrivalTest, TheLoopsArriveOverSeveralFramesAndTheAskedForMusicStarts) {
  KeyValueStore::Install(std::make_shared<MemoryKeyValueStore>());
  KeyValueStore::Current().SetInt("FirstPass", 1);
  GameOptions options;
  options.houseAdverts = false;
  BuildGameScene(scene(), options, {LevelProfile{}});
  Step();
  AudioAssistant* audio = AudioAssistant::main;
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->tracks.empty());
  int frames = 1;
  while (audio->tracks.size() < 2 && frames < 600) {
    Step();
    ++frames;
  }
  ASSERT_EQ(audio->tracks.size(), 2u);
  EXPECT_GT(frames, 5) << "the music was made in one go";
  EXPECT_FALSE(audio->currentTrack.empty());
  Step();
  EXPECT_EQ(driver.backend().audio().TimesPlayed(audio->currentTrack), 1);
  EXPECT_EQ(scene().Find("MusicArrival"), nullptr);
}

}  // namespace
