/*
 * Checks that what game code asks of an audio source reaches the backend as the right commands,
 * and that the source's own idea of playing agrees. Tests make sources on scene objects, call
 * them, step the engine and read the backend's record, filtered by source id. Requests made
 * between frames are read only after a step, while isPlaying() also answers before one.
 */
#include "platform/audio_source.h"

#include <gtest/gtest.h>

#include "platform/time.h"
#include "support/engine_fixture.h"

namespace {

using Kind = AudioCommand::Kind;

// A silent clip of `seconds` at 1 kHz.
std::shared_ptr<const AudioClip> Clip(std::string name, float seconds) {
  // The vector starts zero-filled, hence the silence: 0.5 seconds gives 500 samples, and 500 /
  // 1000 is the length the timing test relies on.
  return AudioClip::Create(std::move(name), std::vector<float>(static_cast<size_t>(seconds * 1000)),
                           1000);
}

class AudioSources : public EngineTest {
 protected:
  const AudioRecord& record() { return driver.backend().audio(); }
  std::vector<Kind> KindsOf(int source) {
    std::vector<Kind> kinds;
    // Filtering by id keeps two sources on one object apart while preserving the order of their
    // commands.
    for (const AudioCommand& c : record().Of(source)) kinds.push_back(c.kind);
    return kinds;
  }
};

TEST_F(AudioSources, EveryRequestReachesTheBackendInOrderWithItsClipAndVolume) {
  auto* music = Make("Audio")->AddComponent<AudioSource>();
  music->SetClip(Clip("Map", 10));
  music->loop = true;
  music->Play();  // between frames: goes out with the next one
  Step();
  music->SetVolume(0.3f);
  music->Pause();
  music->UnPause();
  Step();
  music->SetMute(true);
  music->Stop();
  Step();

  // Muting has no command of its own: it arrives as the second Volume, with value 0. The assertion
  // stops the test here on a mismatch, since the lines below index into the list.
  ASSERT_EQ(KindsOf(music->id()), (std::vector<Kind>{Kind::Play, Kind::Volume, Kind::Pause,
                                                     Kind::Resume, Kind::Volume, Kind::Stop}));
  auto commands = record().Of(music->id());
  EXPECT_EQ(commands[0].clipName(), "Map");
  EXPECT_TRUE(commands[0].loop);
  EXPECT_FLOAT_EQ(commands[0].volume, 1);
  EXPECT_FLOAT_EQ(commands[1].volume, 0.3f);
  EXPECT_FLOAT_EQ(commands[4].volume, 0);  // muted
  EXPECT_EQ(record().entries().front().frame, 1);
}

TEST_F(AudioSources, OneShotsOverlapAndAreEachRecorded) {
  GameObject* audio = Make("Audio");
  auto* music = audio->AddComponent<AudioSource>();
  auto* sfx = audio->AddComponent<AudioSource>();
  music->SetClip(Clip("Level", 30));
  music->Play();
  auto crush = Clip("ChipCrush", 0.5f);
  sfx->SetVolume(0.5f);
  sfx->PlayOneShot(crush);
  sfx->PlayOneShot(crush, 0.5f);
  sfx->PlayOneShot(Clip("BombCrush", 1));
  Step();

  EXPECT_EQ(record().TimesPlayed("ChipCrush"), 2);
  EXPECT_EQ(record().TimesPlayed("BombCrush"), 1);
  ASSERT_EQ(KindsOf(sfx->id()),
            (std::vector<Kind>{Kind::Volume, Kind::OneShot, Kind::OneShot, Kind::OneShot}));
  // Index 0 is the Volume command, so 2 is the second one-shot: source volume 0.5 times its own
  // 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(record().Of(sfx->id())[2].volume, 0.25f);
  // One-shots leave the source's own clip alone, and the music plays on.
  EXPECT_FALSE(sfx->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(KindsOf(music->id()), std::vector<Kind>{Kind::Play});
}

TEST_F(AudioSources, PlayingEndsWithTheClipInRealTimeUnlessLooping) {
  GameObject* audio = Make("Audio");
  auto* once = audio->AddComponent<AudioSource>();
  auto* looping = audio->AddComponent<AudioSource>();
  once->SetClip(Clip("YouWin", 0.5f));
  looping->SetClip(Clip("Map", 0.5f));
  looping->loop = true;
  once->Play();
  looping->Play();
  Time::SetTimeScale(0);  // sound keeps real time while the game is paused
  StepSeconds(0.25f);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_NEAR(once->time(), 0.25f, 0.02f);
  StepSeconds(0.35f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looping->isPlaying());
  // 0.25 + 0.35 = 0.6 seconds have passed, so the half-second clip has wrapped round to 0.1.
  EXPECT_NEAR(looping->time(), 0.1f, 0.02f);
}

TEST_F(AudioSources, AnotherClipOrADisabledObjectStopsWhatWasPlaying) {
  GameObject* audio = Make("Audio");
  auto* music = audio->AddComponent<AudioSource>();
  music->SetClip(Clip("Map", 10));
  music->Play();
  music->SetClip(Clip("Level", 10));
  // The new clip stops the old one at once and does not start by itself, hence the second Play().
  EXPECT_FALSE(music->isPlaying());
  music->Play();
  audio->SetActive(false);
  Step();
  ASSERT_EQ(KindsOf(music->id()),
            (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play, Kind::Stop}));
  EXPECT_EQ(record().Of(music->id())[2].clipName(), "Level");
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSources, WithoutAClipPlayDoesNothing) {
  auto* source = Make("Audio")->AddComponent<AudioSource>();
  source->Play();
  source->PlayOneShot(nullptr);
  Step();
  EXPECT_TRUE(record().entries().empty());
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
