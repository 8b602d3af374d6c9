#include "sound/procedural_music.h"

#include <cmath>
#include <optional>
#include <vector>

#include "sound/synth.h"

namespace ProceduralMusic {

namespace {

using Wave = Synth::Wave;
constexpr auto Tone = Synth::Tone;
constexpr auto Hiss = Synth::Hiss;

// A tune note: when (in beats), how long (in beats), which MIDI note.
struct Step {
  float beat, beats, midi;
};

struct Song {
  float bpm;
  std::vector<std::vector<float>> chords;  // one chord a bar, its first note the bass root
  std::vector<Step> melody;
  Wave lead;
  bool bouncy;  // the level tune drives a little harder than the map's
  std::uint32_t seed;
};

// Every note of the song in the order the synthesizer plays them.
std::vector<TrackSynthesis::Sound> Score(const Song& song) {
  const float beat = 60.f / song.bpm;
  const float bar = beat * 4;
  const int bars = static_cast<int>(song.chords.size());
  std::vector<TrackSynthesis::Sound> s;
  for (int b = 0; b < bars; ++b) {
    const std::vector<float>& chord = song.chords[b];
    float t0 = b * bar;
    // Pad: the chord swells in and rings into the next bar.
    for (size_t i = 1; i < chord.size(); ++i)
      s.push_back(Tone(t0, bar + 0.6f, Synth::Midi(chord[i]), 0, 0.05f)
                      .Env(0.3f, bar - 0.4f, 0.3f)
                      .As(Wave::Triangle)
                      .Vibrato(4.5f, 0.04f));
    // Bass: the root on beats 1 and 3 (map), or root and fifth on every beat (level).
    float root = chord[0];
    int hits = song.bouncy ? 4 : 2;
    for (int h = 0; h < hits; ++h) {
      float m = song.bouncy && h % 2 == 1 ? root + 7 : root;
      s.push_back(Tone(t0 + h * bar / hits, bar / hits, Synth::Midi(m), 0, 0.2f)
                      .Env(0.01f, 0, song.bouncy ? 0.18f : 0.45f)
                      .As(Wave::Triangle));
    }
    // A music-box arpeggio on eighths over the chord, two octaves up.
    const int arp[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int e = 0; e < 8; ++e)
      s.push_back(Tone(t0 + e * beat / 2, 0.5f, Synth::Midi(chord[1 + arp[e]] + 24), 0, 0.03f)
                      .Env(0.003f, 0, 0.12f)
                      .Fm(3.f, 0.8f));
    // Soft drums: a round kick, a breathy snare (level only), a light shaker.
    for (int k = 0; k < 4; k += 2)
      s.push_back(Tone(t0 + k * beat, 0.25f, 110, 48, 0.3f).Env(0.003f, 0, 0.07f));
    if (song.bouncy)
      for (int k = 1; k < 4; k += 2)
        s.push_back(
            Hiss(t0 + k * beat, 0.18f, 0.12f).Env(0.002f, 0.05f).Lowpass(5000).Highpass(900));
    for (int e = 0; e < 8; ++e)
      s.push_back(
          Hiss(t0 + e * beat / 2 + beat / 4 * (song.bouncy ? 0 : 1), 0.06f, e % 2 ? 0.05f : 0.03f)
              .Env(0.003f, 0.018f)
              .Lowpass(12000)
              .Highpass(6000));
  }
  for (const Step& st : song.melody)
    s.push_back(Tone(st.beat * beat, st.beats * beat + 0.15f, Synth::Midi(st.midi), 0, 0.13f)
                    .Env(0.015f, st.beats * beat * 0.5f, st.beats * beat * 0.45f)
                    .As(song.lead)
                    .Vibrato(5.f, 0.08f));
  return s;
}

float Length(const Song& song) {
  return 60.f / song.bpm * 4 * static_cast<float>(song.chords.size());
}

Song MapSong() {
  // C  Am  F  G  Em  Am  Dm  G, at an easy walking pace.
  return Song{
      92.f,
      {{48, 60, 64, 67},
       {45, 57, 60, 64},
       {41, 57, 60, 65},
       {43, 55, 59, 62},
       {40, 55, 59, 64},
       {45, 57, 60, 64},
       {38, 57, 62, 65},
       {43, 55, 59, 62}},
      {{0, 1.5f, 76},     {1.5f, 0.5f, 79}, {2, 1, 76},        {3, 1, 72},        {4, 1.5f, 72},
       {5.5f, 0.5f, 71},  {6, 2, 69},       {8, 1, 69},        {9, 1, 72},        {10, 1.5f, 77},
       {11.5f, 0.5f, 76}, {12, 2, 74},      {14, 1, 71},       {15, 1, 67},       {16, 1.5f, 71},
       {17.5f, 0.5f, 72}, {18, 1, 71},      {19, 1, 67},       {20, 1, 69},       {21, 1, 72},
       {22, 2, 76},       {24, 1, 77},      {25, 0.5f, 76},    {25.5f, 0.5f, 74}, {26, 1, 72},
       {27, 1, 69},       {28, 1.5f, 71},   {29.5f, 0.5f, 74}, {30, 2, 67}},
      Wave::Sine,
      false,
      101};
}

Song LevelSong() {
  // F  Dm  Bb  C  F  Am  Bb  C, a little brisker, with a hollow flute-like lead.
  return Song{
      104.f,
      {{41, 57, 60, 65},
       {38, 57, 62, 65},
       {46, 58, 62, 65},
       {36, 55, 60, 64},
       {41, 57, 60, 65},
       {45, 57, 60, 64},
       {46, 58, 62, 65},
       {36, 55, 60, 64}},
      {{0, 0.5f, 72},     {0.5f, 0.5f, 77},  {1, 0.5f, 76},     {1.5f, 0.5f, 77}, {2, 1, 79},
       {3, 1, 77},        {4, 1, 74},        {5, 0.5f, 77},     {5.5f, 0.5f, 74}, {6, 1.5f, 69},
       {7.5f, 0.5f, 72},  {8, 0.5f, 74},     {8.5f, 0.5f, 77},  {9, 1, 81},       {10, 1, 77},
       {11, 1, 74},       {12, 1.5f, 76},    {13.5f, 0.5f, 72}, {14, 1, 79},      {15, 1, 76},
       {16, 0.5f, 77},    {16.5f, 0.5f, 81}, {17, 1, 84},       {18, 0.5f, 81},   {18.5f, 0.5f, 79},
       {19, 1, 77},       {20, 1, 76},       {21, 1, 72},       {22, 1, 69},      {23, 1, 72},
       {24, 1, 74},       {25, 0.5f, 77},    {25.5f, 0.5f, 81}, {26, 1, 79},      {27, 0.5f, 77},
       {27.5f, 0.5f, 74}, {28, 1.5f, 76},    {29.5f, 0.5f, 79}, {30, 2, 72}},
      Wave::Square,
      true,
      202};
}

}  // namespace

std::vector<std::string> AllTrackNames() {
  return {std::string(kMapTheme), std::string(kLevelTheme)};
}

SoundWave MakeTrack(std::string_view name) {
  TrackSynthesis track(name);
  while (!track.Advance(1L << 30)) {
  }
  return track.Finish();
}

namespace {
std::optional<Song> SongNamed(std::string_view name) {
  if (name == kMapTheme) return MapSong();
  if (name == kLevelTheme) return LevelSong();
  return std::nullopt;
}
}  // namespace

TrackSynthesis::TrackSynthesis(std::string_view name) {
  if (std::optional<Song> song = SongNamed(name)) {
    synth_.emplace(Length(*song), true, song->seed);
    score_ = Score(*song);
  }
}

bool TrackSynthesis::Advance(long samples) {
  long spent = 0;
  while (next_ < score_.size() && spent < samples) {
    std::visit(
        [&](const auto& sound) {
          synth_->Play(sound);
          spent += std::lround(sound.length * Synth::kSampleRate) + 1;
        },
        score_[next_]);
    ++next_;
  }
  return done();
}

SoundWave TrackSynthesis::Finish() {
  if (!synth_) return {};
  SoundWave wave = synth_->Finish(0.5f);
  synth_.reset();
  return wave;
}

}  // namespace ProceduralMusic
