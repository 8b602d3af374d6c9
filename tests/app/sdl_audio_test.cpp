/*
 * Drives SdlAudio with batches of AudioCommand and checks the result by counting channels, playing
 * or paused, rather than by listening to output. Each test gets a fresh mixer and two clips from
 * the fixture, and the source number in a command ties later stops, pauses and resumes to the
 * sounds started under it.
 */
#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// SDL's silent audio driver: the mixer runs for real without a sound card.
class SdlAudioTest : public ::testing::Test {
 protected:
  // Runs before the first fixture object exists, so the driver is chosen before the audio member
  // is constructed.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  static std::shared_ptr<const AudioClip> Clip(const char* name, float seconds) {
    return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * 44100), 0.1f),
                             44100);
  }
  static AudioCommand Command(AudioCommand::Kind kind, int source,
                              std::shared_ptr<const AudioClip> clip = nullptr) {
    AudioCommand c;
    c.kind = kind;
    c.source = source;
    c.clip = std::move(clip);
    return c;
  }

  SdlAudio audio;
  // Both clips last far longer than a test, so a voice missing from a count was stopped or
  // replaced, not played out.
  std::shared_ptr<const AudioClip> music = Clip("Music", 30);
  std::shared_ptr<const AudioClip> pop = Clip("Pop", 10);
};

using Kind = AudioCommand::Kind;

TEST_F(SdlAudioTest, OneShotsOverlapAndAPlayReplacesTheSourcesVoice) {
  ASSERT_TRUE(audio.enabled());
  audio.Apply({Command(Kind::Play, 1, music), Command(Kind::OneShot, 2, pop),
               Command(Kind::OneShot, 2, pop), Command(Kind::OneShot, 2, pop)});
  EXPECT_EQ(audio.playingChannels(), 4);
  audio.Apply({Command(Kind::Play, 1, music)});
  EXPECT_EQ(audio.playingChannels(), 4) << "the music starts again instead of twice";
}

TEST_F(SdlAudioTest, StopEndsOnlyThatSourcesSounds) {
  audio.Apply({Command(Kind::Play, 1, music), Command(Kind::OneShot, 2, pop),
               Command(Kind::OneShot, 2, pop), Command(Kind::OneShot, 3, pop)});
  audio.Apply({Command(Kind::Stop, 2)});
  // Source 2 loses both its shots, which leaves the music and the shot of source 3.
  EXPECT_EQ(audio.playingChannels(), 2);
  audio.Apply({Command(Kind::Stop, 1), Command(Kind::Stop, 3), Command(Kind::Stop, 4)});
  EXPECT_EQ(audio.playingChannels(), 0);
}

TEST_F(SdlAudioTest, ManyOverlappingSoundsGetMoreChannels) {
  std::vector<AudioCommand> burst;
  for (int i = 0; i < 40; ++i) burst.push_back(Command(Kind::OneShot, 2, pop));
  audio.Apply(burst);
  EXPECT_EQ(audio.playingChannels(), 40);
}

TEST_F(SdlAudioTest, WhatTheGamePausedStaysPausedWhenTheWindowComesBack) {
  audio.Apply(
      {Command(Kind::Play, 1, music), Command(Kind::Pause, 1), Command(Kind::Play, 2, pop)});
  // With channel -1, Mix_Paused returns how many channels are paused, so 1 here is the music
  // alone.
  EXPECT_EQ(Mix_Paused(-1), 1);
  audio.PauseAll(true);
  EXPECT_EQ(Mix_Paused(-1), 2);
  audio.PauseAll(false);
  EXPECT_EQ(Mix_Paused(-1), 1) << "only the game's own pause is left";
  audio.Apply({Command(Kind::Resume, 1)});
  EXPECT_EQ(Mix_Paused(-1), 0);
}

}  // namespace
