/*
 * Checks the generated sound effects and music loops by measuring their samples: length, loudness,
 * offset from zero, edges and repeatability. The effects come as a map from name to variants,
 * compared both ways with the names the game uses; the music comes as whole tracks or is built in
 * steps through TrackSynthesis. Peak and Mean do the measuring. The last test writes the waves to
 * disk through WriteWav, and only when an environment variable names a folder.
 */
#include "sound/procedural_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numeric>

#include "sound/procedural_music.h"

namespace {

float Peak(const SoundWave& w) {
  float p = 0;
  for (float v : w.samples) p = std::max(p, std::fabs(v));
  return p;
}

// The 0.0 start value makes the sum run in double, which keeps rounding small over a long track.
// An empty wave would divide zero by zero.
double Mean(const SoundWave& w) {
  return std::accumulate(w.samples.begin(), w.samples.end(), 0.0) /
         static_cast<double>(w.samples.size());
}

// Writes a 16-bit WAV file, so the sounds can be heard or measured by hand.
bool WriteWav(const std::string& path, const SoundWave& w) {
  std::ofstream f(path, std::ios::binary);
  // WAV numbers are little-endian, and these two helpers write the bytes as they lie in memory, so
  // they rely on a little-endian host.
  auto put32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  std::uint32_t bytes = static_cast<std::uint32_t>(w.samples.size() * 2);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36, plus the samples. The format chunk is 16 bytes long and
  // says PCM, one channel. The comma operator keeps the writes in order.
  f.write("RIFF", 4), put32(36 + bytes), f.write("WAVEfmt ", 8), put32(16), put16(1), put16(1);
  // The second number is bytes per second: one channel of two-byte samples, so 44100 gives 88200.
  put32(static_cast<std::uint32_t>(w.sampleRate)),
      put32(static_cast<std::uint32_t>(w.sampleRate * 2));
  put16(2), put16(16), f.write("data", 4), put32(bytes);
  // Full scale maps to 32767, so -1.0 becomes -32767, and the cast to unsigned keeps its bits as
  // 0x8001. Samples must stay within -1 to 1, since a larger value would not fit in 16 bits.
  for (float v : w.samples)
    put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
  // A stream that failed to open or to write stays failed, so one check at the end covers the
  // earlier steps.
  return static_cast<bool>(f);
}

// Every name the game asks the audio manager for, spelt as the game spells them.
const char* const kGameSoundNames[] = {"SwapSuccess",
                                       "SwapFailed",
                                       "ChipCrush",
                                       "StoneCrush",
                                       "SugarCreate",
                                       "SugarCrush",
                                       "CreateBomb",
                                       "CreateColorBomb",
                                       "BombCrush",
                                       "CrossBombCrush",
                                       "ColorBombCrush",
                                       "RainbowHeartCreate",
                                       "RainbowHeartCrush",
                                       "LadybirdCreate",
                                       "LadybirdCrush",
                                       "BlockHit",
                                       "BlockCrush",
                                       "WeedCreate",
                                       "WeedCrush",
                                       "JellyrHit",
                                       "JellyCrush",
                                       "MagicFinger",
                                       "Shuffle",
                                       "TimeWarrning",
                                       "NoMoreMoves",
                                       "TargetIsReached",
                                       "YouWin",
                                       "YouLose",
                                       "Buy",
                                       "UIButton",
                                       "ChipHit",
                                       "CreateCrossBomb"};

TEST(ProceduralSoundTest, EveryGameSoundIsShortSoftAndClean) {
  auto sounds = ProceduralSound::MakeSounds();
  for (const char* name : kGameSoundNames) {
    SCOPED_TRACE(name);
    // Stops here on a missing name, because at() below would throw.
    ASSERT_TRUE(sounds.count(name));
    const std::vector<SoundWave>& clips = sounds.at(name);
    ASSERT_EQ(static_cast<int>(clips.size()), ProceduralSound::VariantCount(name));
    ASSERT_FALSE(clips.empty());
    for (const SoundWave& w : clips) {
      EXPECT_EQ(w.sampleRate, 44100);
      EXPECT_GE(w.Seconds(), 0.05);
      EXPECT_LE(w.Seconds(), 1.5);
      EXPECT_LE(Peak(w), 0.8f);
      EXPECT_GE(Peak(w), 0.1f) << "too quiet to hear";
      // A wave that began or ended away from zero would jump from or to silence, which is heard as
      // a click.
      EXPECT_LT(std::fabs(w.samples.front()), 1e-3f);
      EXPECT_LT(std::fabs(w.samples.back()), 1e-3f);
      // A mean away from zero is a constant offset, which uses up headroom without being heard.
      EXPECT_LT(std::fabs(Mean(w)), 0.01);
    }
  }
  // Each listed name was found above and the list has no duplicates, so equal sizes mean the map
  // holds no further name. A new sound has to be added to the list as well.
  EXPECT_EQ(sounds.size(), std::size(kGameSoundNames)) << "a sound no one plays";
}

TEST(ProceduralSoundTest, SoundsAreDistinctAndFrequentOnesVary) {
  auto sounds = ProceduralSound::MakeSounds();
  // Starting b after a compares each pair of names once, by their first variants.
  for (auto a = sounds.begin(); a != sounds.end(); ++a)
    for (auto b = std::next(a); b != sounds.end(); ++b)
      EXPECT_NE(a->second.front(), b->second.front()) << a->first << " sounds as " << b->first;
  const std::vector<SoundWave>& crush = sounds.at("ChipCrush");
  ASSERT_GE(crush.size(), 2u);
  for (size_t i = 1; i < crush.size(); ++i) EXPECT_NE(crush[i], crush[0]);
}

// "TimeWarning" is unknown because the game's own name is spelt "TimeWarrning"; correcting the
// spelling in one place only would lose the sound. UIButton has a single variant, so 0 is its only
// valid index.
TEST(ProceduralSoundTest, UnknownNamesAndVariantsGiveNothing) {
  EXPECT_TRUE(ProceduralSound::MakeSound("TimeWarning").samples.empty());
  EXPECT_EQ(ProceduralSound::VariantCount("TimeWarning"), 0);
  EXPECT_TRUE(ProceduralSound::MakeSound("UIButton", 1).samples.empty());
  EXPECT_TRUE(ProceduralSound::MakeSound("UIButton", -1).samples.empty());
  EXPECT_FALSE(ProceduralSound::MakeSound("UIButton", 0).samples.empty());
}

TEST(ProceduralSoundTest, GenerationIsDeterministic) {
  // Both maps are made in the same process, so random state carried over from the first call to
  // the second would show up as a difference.
  EXPECT_EQ(ProceduralSound::MakeSounds(), ProceduralSound::MakeSounds());
  for (const std::string& name : ProceduralMusic::AllTrackNames())
    EXPECT_EQ(ProceduralMusic::MakeTrack(name), ProceduralMusic::MakeTrack(name)) << name;
}

TEST(ProceduralMusicTest, TracksAreGentleSeamlessLoops) {
  ASSERT_EQ(ProceduralMusic::AllTrackNames(),
            (std::vector<std::string>{std::string(ProceduralMusic::kMapTheme),
                                      std::string(ProceduralMusic::kLevelTheme)}));
  SoundWave map = ProceduralMusic::MakeTrack(ProceduralMusic::kMapTheme);
  SoundWave level = ProceduralMusic::MakeTrack(ProceduralMusic::kLevelTheme);
  EXPECT_NE(map, level);
  for (const SoundWave* w : {&map, &level}) {
    // These stop the test rather than only record a failure, as the tail check below subtracts
    // from the sample count and needs a long enough track.
    ASSERT_GE(w->Seconds(), 15.0);
    ASSERT_LE(w->Seconds(), 30.0);
    EXPECT_LE(Peak(*w), 0.8f);
    EXPECT_LT(std::fabs(Mean(*w)), 0.005);
    // Across the loop point the wave moves no more than between any two
    // neighbouring samples inside it, and the music is still playing there.
    const std::vector<float>& s = w->samples;
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i)
      largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);
    float tail = 0;
    // 2205 samples are the last twentieth of a second at 44100 samples a second.
    for (size_t i = s.size() - 2205; i < s.size(); ++i) tail = std::max(tail, std::fabs(s[i]));
    EXPECT_GT(tail, 0.02f) << "the loop fades out before its end";
  }
  EXPECT_TRUE(ProceduralMusic::MakeTrack("Theme").samples.empty());
}

// Made a small piece at a time, as the game makes it between frames, a loop is
// sample for sample the one made whole.
TEST(ProceduralMusicTest, TracksMadeInPiecesAreTheWholeTrack) {
  for (const std::string& name : ProceduralMusic::AllTrackNames()) {
    ProceduralMusic::TrackSynthesis track(name);
    // Starts at 1 because the call that returns true ends the loop without being counted: ten
    // false results and then a true one make 11 pieces.
    int pieces = 1;
    while (!track.Advance(20'000)) ++pieces;
    EXPECT_GT(pieces, 10) << name;
    EXPECT_EQ(track.Finish(), ProceduralMusic::MakeTrack(name)) << name;
  }
  // An unknown name is done from the start, so Finish may be called without any Advance and gives
  // an empty wave.
  ProceduralMusic::TrackSynthesis unknown("Theme");
  EXPECT_TRUE(unknown.done());
  EXPECT_TRUE(unknown.Finish().samples.empty());
}

TEST(ProceduralSoundTest, WritesWavFilesWhenAsked) {
  const char* dir = std::getenv("SUGAR_SOUND_DIR");
  if (!dir) GTEST_SKIP() << "set SUGAR_SOUND_DIR to write every sound as a WAV file";
  // Effects are written with their variant number, such as ChipCrush_0.wav, and music tracks under
  // the bare name. The folder must already exist, since opening a file does not create it.
  for (const auto& [name, clips] : ProceduralSound::MakeSounds())
    for (size_t v = 0; v < clips.size(); ++v)
      EXPECT_TRUE(
          WriteWav(std::string(dir) + "/" + name + "_" + std::to_string(v) + ".wav", clips[v]));
  for (const std::string& name : ProceduralMusic::AllTrackNames())
    EXPECT_TRUE(WriteWav(std::string(dir) + "/" + name + ".wav", ProceduralMusic::MakeTrack(name)));
}

}  // namespace
