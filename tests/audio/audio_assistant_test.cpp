/*
 * Drives AudioAssistant through simulated frames and checks the commands the audio backend
 * recorded, since no sound can be heard here. The sound tests send names through the static Shot
 * and count one-shots on the effect source. The music tests call PlayMusic, MuteButton or ShowPage
 * and then read the volumes, clip and stop commands of the music source. Create() has to come
 * before any use of `audio`, and a Step must follow a request before its effect is counted.
 */
#include "audio/audio_assistant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "audio_fixture.h"
#include "platform/memory_key_value_store.h"

namespace {

using Sounds = AudioTest;

// The three ChipCrush requests share a window and merge into one play. BombCrush, asked for in the
// same window, still gets its own, so the count is 2 and not 4.
TEST_F(Sounds, RepeatsOfOneNameInOneWindowPlayOnceOtherNamesAndLaterRepeatsPlay) {
  Create();
  audio->sounds.push_back({"BombCrush", {Clip("Bomb", 0.3f)}});
  Step();
  for (int i = 0; i < 3; ++i) AudioAssistant::Shot("ChipCrush");
  AudioAssistant::Shot("BombCrush");
  Step();
  EXPECT_EQ(EffectsPlayed(), 2);
  EXPECT_EQ(Played("Bomb"), 1);
  // The wait lets the window pass. Without it the next ChipCrush could be dropped like the repeats
  // in the loop above.
  StepSeconds(0.1f);
  AudioAssistant::Shot("ChipCrush");
  Step();
  EXPECT_EQ(EffectsPlayed(), 3);
}

TEST_F(Sounds, UnknownNamesAndSoundsWithoutClipsPlayNothingAndLeaveTheWindowAlone) {
  Create();
  Step();
  // "Silent" is a known sound with an empty clip list, and "chipcrush" differs from a known name
  // only in case, so names are matched exactly.
  for (const char* name : {"NoSuchSound", "Silent", "chipcrush"}) {
    SCOPED_TRACE(name);
    AudioAssistant::Shot(name);
    EXPECT_TRUE(AudioAssistant::mixBuffer.empty());
  }
  Step();
  EXPECT_EQ(EffectsPlayed(), 0);
  // A valid name is accepted straight after the refused ones, so those did not use up the window.
  AudioAssistant::Shot("ChipCrush");
  EXPECT_EQ(AudioAssistant::mixBuffer, std::vector<std::string>{"ChipCrush"});
}

TEST_F(Sounds, EachPlayPicksOneOfTheSoundsClips) {
  Create();
  Step();
  std::multiset<std::string> picked;
  for (int i = 0; i < 40; ++i) {
    AudioAssistant::Shot("ChipCrush");
    // Each request needs a window of its own. Closer together they would merge and fewer than 40
    // plays would be recorded.
    StepSeconds(0.1f);
  }
  for (const AudioCommand& c : record().Of(audio->sfx->id()))
    picked.insert(std::string(c.clipName()));
  EXPECT_EQ(picked.size(), 40u);
  // An even choice gives about 20 plays per clip. Asking for more than 5 leaves so much room that
  // chance alone practically never fails the test.
  EXPECT_GT(picked.count("ChipCrush1"), 5u);
  EXPECT_GT(picked.count("ChipCrush2"), 5u);
}

TEST_F(Sounds, SoundRequestsAreAnnouncedAndPlayOnlyWhileTheAssistantExists) {
  std::vector<std::string> asked;
  auto shots =
      AudioAssistant::onShot.Add([&](const std::string& sound) { asked.push_back(sound); });
  Create();
  Step();
  AudioAssistant::Shot("ChipCrush");
  Step();
  // Counted before Destroy, because EffectsPlayed() reaches the effect source through `audio`,
  // which is not reset when the object goes.
  EXPECT_EQ(EffectsPlayed(), 1);
  scene().Destroy(audio->gameObject());
  Step();
  EXPECT_EQ(AudioAssistant::main, nullptr);
  AudioAssistant::Shot("ChipCrush");  // nothing to play it: no effect, no crash
  Step();
  // The second request was made with no assistant alive, so the announcement does not depend on
  // one.
  EXPECT_EQ(asked, (std::vector<std::string>{"ChipCrush", "ChipCrush"}));
}

using Music = AudioTest;

// The recorded volumes should read: Map up from 0, one jump to full, Map down from 0.3 of full,
// Level up from 0, one jump to full. With full at 0.8 the fade-out starts at 0.24.
TEST_F(Music, ACrossFadeRampsOutFromThreeTenthsThenInToThreeTenthsThenStepsToFull) {
  Create();
  Step();
  audio->PlayMusic("Map");
  StepFades();
  audio->PlayMusic("Level");
  StepFades();
  EXPECT_EQ(audio->currentTrack, "Level");
  EXPECT_TRUE(audio->music->isPlaying());
  EXPECT_EQ(audio->music->clip()->name, "LevelTrack");

  const float dt = driver.frameTime();
  const float full = audio->musicVolume;
  const std::vector<float> v = MusicVolumes();
  // Map fades in from silence (nothing played before), steps to full; then
  // Map fades out from 0.3 of full, Level fades in from silence and steps to full.
  auto fullAt = [&](size_t from) { return std::find(v.begin() + from, v.end(), full) - v.begin(); };
  const size_t mapFull = fullAt(0);
  const size_t levelFull = fullAt(mapFull + 1);
  // Level's jump to full must be the last volume command. This also fails when full is not found a
  // second time, as levelFull is then v.size().
  ASSERT_EQ(levelFull + 1, v.size());
  // The first exact zero after Map's jump marks the start of Level's ramp. That holds only because
  // the fade-out ends above zero, which is checked below.
  const size_t levelStart = std::find(v.begin() + mapFull, v.end(), 0.f) - v.begin();
  // The volume at k must be `from` plus one `step` per frame, scaled by full. The ASSERT leaves
  // only this lambda, so the other ramps are still checked.
  auto expectRamp = [&](size_t begin, size_t end, float from, float step) {
    ASSERT_GT(end, begin + 10) << "a ramp of 0.3 s lasts about 18 frames";
    for (size_t k = begin; k < end; ++k) {
      EXPECT_NEAR(v[k], (from + step * static_cast<float>(k - begin)) * full, 1e-4f) << k;
      EXPECT_LT(v[k], 0.3f * full + 1e-6f);
      EXPECT_GE(v[k], 0);
    }
  };
  expectRamp(0, mapFull, 0, dt);
  expectRamp(mapFull + 1, levelStart, 0.3f, -dt);
  expectRamp(levelStart, levelFull, 0, dt);
  EXPECT_GT(v[levelStart - 1], 0) << "the fade-out stops before it reaches silence";
  EXPECT_EQ(Played("MapTrack"), 1);
  EXPECT_EQ(Played("LevelTrack"), 1);
}

TEST_F(Music, AnUnknownTrackFadesTheMusicOutAndStopsIt) {
  Create();
  Step();
  audio->PlayMusic("Map");
  StepFades();
  // "Credits" is not among the fixture's tracks. The name is still kept as currentTrack, though
  // there is no clip to fade in.
  audio->PlayMusic("Credits");
  StepFades();
  EXPECT_FALSE(audio->music->isPlaying());
  EXPECT_EQ(audio->currentTrack, "Credits");
  EXPECT_EQ(record().Of(audio->music->id()).back().kind, Kind::Stop);
}

TEST_F(Music, MutingStoresTheChoiceAndFadesOutUnmutingFadesTheLastRequestedTrackIn) {
  auto disk = std::make_shared<MemoryKeyValueStore::Disk>();
  // Installed before Create(), so the assistant works on this store. Holding `disk` lets the test
  // see what was really written, not just what the store would answer.
  KeyValueStore::Install(std::make_shared<MemoryKeyValueStore>(disk));
  Create();
  Step();
  audio->PlayMusic("Map");
  StepFades();

  audio->MuteButton();
  EXPECT_EQ(std::get<int64_t>(disk->at("Mute")), 1) << "the choice is flushed at once";
  StepFades();
  EXPECT_FALSE(audio->music->isPlaying());
  EXPECT_EQ(audio->currentTrack, "Map");

  // While muted, the request is only remembered. Unmuting below must then start LevelTrack, not
  // the Map that was playing when mute was pressed.
  audio->PlayMusic("Level");  // a page with another soundtrack, while muted
  StepFades();
  EXPECT_FALSE(audio->music->isPlaying());
  EXPECT_EQ(Played("LevelTrack"), 0);

  audio->MuteButton();
  EXPECT_EQ(std::get<int64_t>(disk->at("Mute")), 0);
  StepFades();
  EXPECT_TRUE(audio->music->isPlaying());
  EXPECT_EQ(audio->music->clip()->name, "LevelTrack");
  EXPECT_FLOAT_EQ(audio->music->volume(), audio->musicVolume);
}

TEST_F(Music, WithMuteStoredAtStartNoMusicPlaysButEffectsDo) {
  struct Case {
    int64_t stored;
    bool muted;
  };
  // Only a stored 1 means muted. The value 2 counts as not muted, like 0.
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
    SCOPED_TRACE(c.stored);
    KeyValueStore::Current().SetInt("Mute", c.stored);
    AudioAssistant* made = Create();
    EXPECT_EQ(made->mute, c.muted);
    // The old assistant is removed before the next round creates another, so each one starts
    // alone.
    scene().Destroy(made->gameObject());
    Step();
  }
  KeyValueStore::Current().SetInt("Mute", 1);
  Create();
  AddPage("LevelList", {}, {}, true).soundtrack = "Map";
  Step();
  StepFades();
  AudioAssistant::Shot("ChipCrush");
  Step();
  EXPECT_EQ(Played("MapTrack"), 0);
  EXPECT_FALSE(audio->music->isPlaying());
  EXPECT_EQ(EffectsPlayed(), 1);
}

TEST_F(Music, PagesChangeTheMusicOnlyForADifferentSoundtrack) {
  Create();
  AddPage("LevelList", {}, {}, true).soundtrack = "Map";
  AddPage("Store", {}).soundtrack = "-";
  AddPage("LevelSelectedPopup", {}).soundtrack = "Map";
  AddPage("Field", {}).soundtrack = "Level";
  Step();
  StepFades();
  EXPECT_EQ(Played("MapTrack"), 1);
  // Counts every command on the music source, not just plays, so even a fade back to the same
  // track would show.
  size_t commands = record().Of(audio->music->id()).size();
  ui->ShowPage("Store");
  // The page before asked for "-", which left Map playing, so this page's "Map" is no change
  // either.
  ui->ShowPage("LevelSelectedPopup");
  StepFades();
  EXPECT_EQ(record().Of(audio->music->id()).size(), commands) << "the music must be left alone";
  ui->ShowPage("Field");
  StepFades();
  EXPECT_EQ(audio->music->clip()->name, "LevelTrack");
}

}  // namespace
