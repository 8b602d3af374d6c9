/*
 * Turns effect names into short mono waves by mixing a few synthesized tones and noise bursts for
 * each. A recipe creates its own Synth with a fixed buffer length, and sometimes a noise seed,
 * plays its layers into it and calls Finish, which scales the mix to a chosen peak. A table ties
 * names to recipes and variant counts, and the public functions walk or search that table. No
 * recipe keeps state, so a repeated call synthesizes again and gives the same samples. Times are
 * in seconds, and whatever a layer writes past its buffer is dropped.
 */
#include "sound/procedural_sound.h"

#include <algorithm>

#include "sound/synth.h"

namespace ProceduralSound {

namespace {

using Note = Synth::Note;
using Noise = Synth::Noise;
using Wave = Synth::Wave;
constexpr auto Tone = Synth::Tone;
constexpr auto Hiss = Synth::Hiss;

float Midi(float n) {
  return Synth::Midi(n);
}

// A short bell: a sine with fading metallic sidebands, fewer on high notes so
// they sparkle without hissing.
Note Bell(float start, float midi, float gain, float decay, float ratio = 3.5f,
          float index = 1.5f) {
  float freq = Midi(midi);
  // The scale is 1 up to 1200 Hz and bottoms out at 0.25 from 4800 Hz. Note 84 (about 1047 Hz)
  // keeps the full index; note 96 (about 2093 Hz) gets a factor of 0.57, so 1.5 becomes 0.86.
  index *= std::clamp(1200.f / freq, 0.25f, 1.f);
  // Four time constants let the exponential fall reach about 2% before the note ends, so a bell
  // with decay 0.08 lasts 0.32 s. A recipe's buffer has to allow for that tail or it is cut.
  return Tone(start, decay * 4.f, freq, 0, gain).Env(0.003f, 0, decay).Fm(ratio, index);
}

// A soft percussive click on top of a sound, to give it a clear start.
Noise Click(float start, float gain, float highpass = 2000) {
  return Hiss(start, 0.03f, gain).Env(0.001f, 0.007f).Lowpass(9000).Highpass(highpass);
}

// The unnamed int lets a recipe with one variant share the signature that SoundRecipe::make needs.
SoundWave SwapSuccess(int) {
  Synth s(0.16f);
  s.Play(Tone(0, 0.15f, 520, 800, 0.6f).Env(0.006f, 0, 0.06f));
  s.Play(Tone(0, 0.12f, 1040, 1600, 0.12f).Env(0.006f, 0, 0.04f).As(Wave::Triangle));
  s.Play(Hiss(0, 0.12f, 0.2f).Env(0.02f, 0.04f).Lowpass(3000, 1200));
  // Finish rescales the whole mix, so the gains above only set the balance between layers;
  // loudness against other effects comes from this peak.
  return s.Finish(0.5f);
}

SoundWave SwapFailed(int) {
  Synth s(0.3f);
  s.Play(Tone(0, 0.13f, 330, 250, 0.5f).Env(0.006f, 0, 0.06f).As(Wave::Triangle));
  // Starts 10 ms before the first tone ends, so the two falling notes join without a gap, and ends
  // exactly at the 0.3 s buffer end.
  s.Play(
      Tone(0.12f, 0.18f, 280, 200, 0.5f).Env(0.006f, 0, 0.07f).As(Wave::Triangle).Vibrato(9, 0.3f));
  s.Play(Tone(0, 0.28f, 150, 110, 0.25f).Env(0.005f, 0, 0.1f));
  return s.Finish(0.5f);
}

// A bubbly pop; the variants differ in pitch so a cascade does not drone.
SoundWave ChipCrush(int variant) {
  const float pitch[] = {1.f, 1.12f, 0.89f};
  // Scales both tones alike, so the start of the main one is 900, 1008 or 801 Hz. The table's
  // count of 3 matches this array; a fourth variant would wrap round and repeat the first.
  float k = pitch[variant % 3];
  Synth s(0.17f);
  s.Play(Tone(0, 0.16f, 900 * k, 320 * k, 0.6f).Env(0.002f, 0, 0.045f));
  s.Play(Tone(0, 0.1f, 1400 * k, 700 * k, 0.15f).Env(0.002f, 0, 0.025f));
  s.Play(Click(0, 0.25f));
  return s.Finish(0.5f);
}

SoundWave ChipHit(int) {
  Synth s(0.08f);
  s.Play(Tone(0, 0.08f, 200, 120, 0.6f).Env(0.003f, 0, 0.022f));
  s.Play(Hiss(0, 0.03f, 0.12f).Env(0.001f, 0.01f).Lowpass(1500));
  // The lowest peak of all the recipes, which keeps this sound in the background.
  return s.Finish(0.3f);
}

SoundWave StoneCrush(int) {
  // The seed is the third argument, so the loop flag has to be spelled out. False means one-shot:
  // nothing wraps round, and Finish fades both ends.
  Synth s(0.36f, false, 11);
  // Grains average 1/55 s, about 18 ms, each with a random level, while the low-pass closes from
  // 2600 to 700 Hz.
  s.Play(Hiss(0, 0.34f, 0.7f).Env(0.003f, 0.09f).Lowpass(2600, 700).Grain(55));
  s.Play(Tone(0, 0.2f, 150, 70, 0.5f).Env(0.003f, 0, 0.05f));
  for (float t : {0.04f, 0.09f, 0.15f}) s.Play(Click(t, 0.2f, 1200));
  return s.Finish(0.6f);
}

SoundWave SugarCreate(int) {
  Synth s(0.42f);
  float t = 0;
  // A rising major triad, C6 E6 G6. The bells start at 0, 0.065 and 0.13 s and overlap; the last
  // would run to 0.45 s, so the 0.42 s buffer trims its faint tail.
  for (float m : {84.f, 88.f, 91.f}) {
    s.Play(Bell(t, m, 0.35f, 0.08f));
    t += 0.065f;
  }
  return s.Finish(0.5f);
}

SoundWave SugarCrush(int) {
  Synth s(0.6f);
  s.Play(Bell(0, 79, 0.4f, 0.09f, 2.f, 2.f));
  s.Play(Bell(0.1f, 84, 0.45f, 0.12f, 2.f, 2.f));
  // Depth 0.8 swings the level between 0.2 and 1 of its envelope, 24 times a second.
  s.Play(Tone(0.1f, 0.45f, Midi(96), 0, 0.08f).Env(0.02f, 0, 0.12f).Tremolo(24, 0.8f));
  return s.Finish(0.55f);
}

SoundWave CreateBomb(int) {
  Synth s(0.38f);
  s.Play(Tone(0, 0.3f, 180, 540, 0.45f)
             .Env(0.03f, 0.15f, 0.06f)
             .As(Wave::Triangle)
             .Vibrato(12, 0.25f));
  // Enters as the rising tone dies away; its 0.14 s length ends right at 0.38 s.
  s.Play(Bell(0.24f, 96, 0.25f, 0.035f));
  return s.Finish(0.55f);
}

SoundWave CreateCrossBomb(int) {
  Synth s(0.34f);
  s.Play(Tone(0, 0.13f, 400, 1200, 0.4f).Env(0.01f, 0, 0.05f));
  s.Play(Tone(0.12f, 0.2f, 500, 1500, 0.4f).Env(0.01f, 0, 0.06f));
  s.Play(Hiss(0, 0.3f, 0.12f).Env(0.05f, 0.08f).Lowpass(7000).Highpass(1500));
  return s.Finish(0.55f);
}

SoundWave CreateColorBomb(int) {
  Synth s(0.62f, false, 5);
  float t = 0;
  for (float m : {72.f, 76.f, 79.f, 84.f, 88.f}) {
    s.Play(Bell(t, m, 0.3f, 0.1f, 1.5f, 2.f));
    t += 0.05f;
  }
  s.Play(Hiss(0, 0.55f, 0.06f).Env(0.1f, 0.15f).Lowpass(8000).Highpass(4000));
  return s.Finish(0.6f);
}

SoundWave BombCrush(int) {
  Synth s(0.6f, false, 7);
  s.Play(Tone(0, 0.6f, 110, 38, 0.8f).Env(0.004f, 0, 0.16f));
  s.Play(Hiss(0, 0.5f, 0.6f).Env(0.003f, 0.12f).Lowpass(1800, 300));
  return s.Finish(0.7f);
}

SoundWave CrossBombCrush(int) {
  Synth s(0.46f, false, 8);
  s.Play(Hiss(0, 0.42f, 0.45f).Env(0.01f, 0.12f).Lowpass(6000, 800).Highpass(300));
  s.Play(Tone(0, 0.35f, 1400, 250, 0.3f).Env(0.004f, 0, 0.09f));
  s.Play(Tone(0, 0.3f, 90, 50, 0.5f).Env(0.004f, 0, 0.08f));
  return s.Finish(0.65f);
}

SoundWave ColorBombCrush(int) {
  Synth s(0.62f, false, 9);
  float t = 0;
  // The five notes of CreateColorBomb in reverse, with two higher ones in front, so creation
  // climbs and crushing falls.
  for (float m : {96.f, 91.f, 88.f, 84.f, 79.f, 76.f, 72.f}) {
    // A ratio of 1.41 puts the sidebands off the harmonic series, which sounds more metallic than
    // a whole-number ratio.
    s.Play(Bell(t, m, 0.25f, 0.07f, 1.41f, 2.5f));
    t += 0.045f;
  }
  s.Play(Hiss(0, 0.5f, 0.12f).Env(0.01f, 0.15f).Lowpass(9000).Highpass(2000).Grain(40));
  s.Play(Tone(0, 0.4f, 120, 60, 0.35f).Env(0.005f, 0, 0.1f));
  return s.Finish(0.65f);
}

SoundWave RainbowHeartCreate(int) {
  Synth s(0.55f);
  float t = 0;
  for (float m : {72.f, 76.f, 79.f, 84.f}) {
    s.Play(Tone(t, 0.35f, Midi(m), 0, 0.3f).Env(0.005f, 0, 0.09f).As(Wave::Triangle));
    t += 0.06f;
  }
  // The same triad an octave lower, held softly under the arpeggio with a slow 80 ms rise.
  for (float m : {60.f, 64.f, 67.f})
    s.Play(Tone(0, 0.55f, Midi(m), 0, 0.1f).Env(0.08f, 0.1f, 0.12f));
  return s.Finish(0.55f);
}

SoundWave RainbowHeartCrush(int) {
  Synth s(0.62f, false, 13);
  s.Play(Tone(0, 0.5f, 300, 1800, 0.35f).Env(0.01f, 0.2f, 0.1f).Vibrato(18, 0.6f));
  s.Play(Hiss(0, 0.45f, 0.15f).Env(0.02f, 0.12f).Lowpass(7000).Highpass(2500).Grain(45));
  s.Play(Bell(0.4f, 91, 0.3f, 0.05f));
  return s.Finish(0.6f);
}

SoundWave LadybirdCreate(int) {
  Synth s(0.42f);
  // Wings: a buzzing tone beating fast.
  s.Play(Tone(0, 0.32f, 220, 330, 0.35f).Env(0.04f, 0.18f, 0.05f).As(Wave::Saw).Tremolo(28, 0.8f));
  s.Play(Tone(0.3f, 0.1f, 1200, 1700, 0.2f).Env(0.005f, 0, 0.03f));
  return s.Finish(0.5f);
}

SoundWave LadybirdCrush(int) {
  Synth s(0.36f, false, 17);
  s.Play(Tone(0, 0.2f, 620, 150, 0.45f).Env(0.002f, 0, 0.05f));
  s.Play(Hiss(0, 0.25f, 0.35f).Env(0.002f, 0.06f).Lowpass(3000, 600));
  s.Play(Tone(0, 0.3f, 100, 60, 0.4f).Env(0.003f, 0, 0.07f));
  return s.Finish(0.6f);
}

// A wooden knock: a short low tone, a brief high ring, a click.
void Knock(Synth& s, float start, float freq, float gain) {
  s.Play(Tone(start, 0.1f, freq, freq * 0.9f, gain).Env(0.002f, 0, 0.025f));
  s.Play(Tone(start, 0.05f, freq * 2.3f, 0, gain * 0.3f).Env(0.001f, 0, 0.012f));
  s.Play(Hiss(start, 0.025f, gain * 0.35f).Env(0.001f, 0.006f).Lowpass(3000).Highpass(800));
}

SoundWave BlockHit(int) {
  Synth s(0.13f, false, 19);
  Knock(s, 0, 420, 0.6f);
  return s.Finish(0.55f);
}

SoundWave BlockCrush(int) {
  Synth s(0.42f, false, 23);
  // Three knocks falling in pitch and gain, at slightly uneven gaps of 60 and 70 ms.
  Knock(s, 0, 420, 0.6f);
  Knock(s, 0.06f, 360, 0.5f);
  Knock(s, 0.13f, 300, 0.45f);
  s.Play(Hiss(0, 0.4f, 0.4f).Env(0.01f, 0.1f).Lowpass(2000, 600).Grain(50));
  return s.Finish(0.6f);
}

SoundWave WeedCreate(int) {
  Synth s(0.38f, false, 29);
  s.Play(Hiss(0, 0.36f, 0.4f).Env(0.08f, 0.1f).Lowpass(6000).Highpass(2500).Grain(90));
  s.Play(Tone(0.05f, 0.2f, 300, 600, 0.4f).Env(0.01f, 0, 0.06f));
  return s.Finish(0.45f);
}

SoundWave WeedCrush(int) {
  Synth s(0.32f, false, 31);
  s.Play(Hiss(0, 0.28f, 0.45f).Env(0.004f, 0.07f).Lowpass(6000).Highpass(2000).Grain(120));
  s.Play(Tone(0, 0.22f, 500, 240, 0.4f).Env(0.003f, 0, 0.06f).As(Wave::Triangle));
  return s.Finish(0.5f);
}

SoundWave JellyrHit(int) {
  Synth s(0.3f);
  // An end frequency of 0 means no glide. Both layers start together with the same vibrato, so the
  // octave above wobbles in step with the lower tone.
  s.Play(Tone(0, 0.28f, 260, 0, 0.55f).Env(0.005f, 0, 0.08f).Vibrato(14, 1.2f));
  s.Play(Tone(0, 0.2f, 520, 0, 0.12f).Env(0.005f, 0, 0.05f).Vibrato(14, 1.2f));
  return s.Finish(0.5f);
}

SoundWave JellyCrush(int) {
  Synth s(0.4f, false, 37);
  s.Play(Tone(0, 0.38f, 420, 160, 0.55f).Env(0.004f, 0, 0.11f).Vibrato(16, 1.5f));
  s.Play(Hiss(0, 0.06f, 0.25f).Env(0.001f, 0.02f).Lowpass(2500));
  return s.Finish(0.55f);
}

SoundWave MagicFinger(int) {
  Synth s(0.62f);
  float t = 0;
  for (float m : {84.f, 88.f, 91.f, 96.f, 100.f}) {
    s.Play(Bell(t, m, 0.28f, 0.08f, 3.f, 1.2f));
    t += 0.045f;
  }
  s.Play(Tone(0.05f, 0.55f, 2000, 0, 0.07f).Env(0.05f, 0, 0.15f).Tremolo(20, 0.9f));
  return s.Finish(0.55f);
}

SoundWave Shuffle(int) {
  Synth s(0.5f, false, 41);
  // Seven ticks from 0 to 0.36 s, climbing from 700 to 1180 Hz. Each burst draws further random
  // numbers from the same Synth, so changing the order of noise calls changes the samples.
  for (int i = 0; i < 7; ++i) {
    float t = i * 0.06f;
    s.Play(Hiss(t, 0.05f, 0.35f).Env(0.002f, 0.015f).Lowpass(6000).Highpass(1500));
    s.Play(Tone(t, 0.06f, 700.f + 80.f * i, 0, 0.2f).Env(0.002f, 0, 0.02f));
  }
  return s.Finish(0.5f);
}

SoundWave TimeWarrning(int) {
  Synth s(0.22f);
  s.Play(Tone(0, 0.22f, 880, 0, 0.5f).Env(0.005f, 0.05f, 0.05f));
  s.Play(Tone(0, 0.2f, 1760, 0, 0.1f).Env(0.005f, 0.03f, 0.03f).As(Wave::Triangle));
  s.Play(Tone(0, 0.2f, 440, 0, 0.15f).Env(0.005f, 0.05f, 0.05f));
  return s.Finish(0.55f);
}

SoundWave NoMoreMoves(int) {
  Synth s(0.75f);
  s.Play(Tone(0, 0.2f, Midi(67), 0, 0.45f).Env(0.01f, 0, 0.1f).As(Wave::Triangle));
  s.Play(Tone(0.18f, 0.2f, Midi(64), 0, 0.45f).Env(0.01f, 0, 0.1f).As(Wave::Triangle));
  s.Play(Tone(0.36f, 0.39f, Midi(60), 0, 0.5f)
             .Env(0.01f, 0.08f, 0.12f)
             .As(Wave::Triangle)
             .Vibrato(5, 0.25f));
  return s.Finish(0.55f);
}

SoundWave TargetIsReached(int) {
  Synth s(0.75f);
  float t = 0;
  for (float m : {72.f, 76.f, 79.f}) {
    s.Play(Tone(t, 0.16f, Midi(m), 0, 0.35f).Env(0.006f, 0, 0.07f).As(Wave::Square));
    t += 0.09f;
  }
  // After the loop t is 0.27, so this 0.48 s note ends at 0.75 s, the buffer length.
  s.Play(
      Tone(t, 0.48f, Midi(84), 0, 0.4f).Env(0.01f, 0.1f, 0.12f).As(Wave::Square).Vibrato(6, 0.15f));
  s.Play(Bell(t, 96, 0.2f, 0.08f));
  return s.Finish(0.6f);
}

SoundWave YouWin(int) {
  Synth s(1.35f, false, 43);
  // Two short chord stabs, a run up, then a held chord.
  for (float t : {0.f, 0.15f})
    for (float m : {60.f, 64.f, 67.f})
      s.Play(Tone(t, 0.14f, Midi(m), 0, 0.16f).Env(0.005f, 0, 0.06f).As(Wave::Square));
  float t = 0.3f;
  for (float m : {79.f, 84.f, 88.f, 91.f}) {
    s.Play(Tone(t, 0.14f, Midi(m), 0, 0.3f).Env(0.005f, 0, 0.07f).As(Wave::Triangle));
    t += 0.08f;
  }
  // t is now 0.62, and the length 1.35 - t carries the chord exactly to the buffer end; change
  // both 1.35 values together. The gain per note is low because four notes add up.
  for (float m : {72.f, 76.f, 79.f, 84.f})
    s.Play(Tone(t, 1.35f - t, Midi(m), 0, 0.16f)
               .Env(0.01f, 0.25f, 0.2f)
               .As(Wave::Square)
               .Vibrato(5.5f, 0.1f));
  s.Play(Bell(t, 96, 0.2f, 0.12f));
  s.Play(Bell(t + 0.12f, 100, 0.15f, 0.1f));
  // Low thumps under both stabs and the held chord; this relies on t still holding the chord's
  // start.
  for (float d : {0.f, 0.15f, t}) s.Play(Tone(d, 0.2f, 120, 55, 0.35f).Env(0.003f, 0, 0.05f));
  return s.Finish(0.7f);
}

SoundWave YouLose(int) {
  Synth s(1.15f);
  // Three sliding steps down and a long wobbling last note.
  float t = 0;
  for (float m : {64.f, 63.f, 62.f}) {
    // Each note sags 0.3 of a semitone and overlaps the next by 20 ms.
    s.Play(Tone(t, 0.24f, Midi(m), Midi(m - 0.3f), 0.35f).Env(0.02f, 0.08f, 0.08f).As(Wave::Saw));
    t += 0.22f;
  }
  s.Play(Tone(t, 1.15f - t, Midi(61), Midi(60.5f), 0.38f)
             .Env(0.02f, 0.2f, 0.15f)
             .As(Wave::Saw)
             .Vibrato(5, 0.3f));
  return s.Finish(0.55f);
}

SoundWave Buy(int) {
  Synth s(0.5f, false, 47);
  s.Play(Bell(0, 83, 0.35f, 0.06f, 2.76f, 1.2f));
  s.Play(Bell(0.08f, 88, 0.4f, 0.1f, 2.76f, 1.2f));
  s.Play(Hiss(0.08f, 0.35f, 0.08f).Env(0.005f, 0.1f).Lowpass(9000).Highpass(5000));
  return s.Finish(0.55f);
}

SoundWave UIButton(int) {
  Synth s(0.07f, false, 53);
  s.Play(Tone(0, 0.07f, 700, 500, 0.5f).Env(0.002f, 0, 0.015f));
  s.Play(Click(0, 0.12f, 3000));
  return s.Finish(0.45f);
}

// One table row. Valid variant numbers run from 0 to variants - 1, and make is called only with
// those.
struct SoundRecipe {
  const char* name;
  int variants;
  SoundWave (*make)(int variant);
};

// The single list of sounds. Besides the names in the audio manager's table
// it has the two the chips play themselves: "ChipHit" when a chip lands and
// "CreateCrossBomb" when a cross bomb appears.
const SoundRecipe kRecipes[] = {
    {"SwapSuccess", 1, SwapSuccess},
    {"SwapFailed", 1, SwapFailed},
    {"ChipCrush", 3, ChipCrush},
    {"ChipHit", 1, ChipHit},
    {"StoneCrush", 1, StoneCrush},
    {"SugarCreate", 1, SugarCreate},
    {"SugarCrush", 1, SugarCrush},
    {"CreateBomb", 1, CreateBomb},
    {"CreateCrossBomb", 1, CreateCrossBomb},
    {"CreateColorBomb", 1, CreateColorBomb},
    {"BombCrush", 1, BombCrush},
    {"CrossBombCrush", 1, CrossBombCrush},
    {"ColorBombCrush", 1, ColorBombCrush},
    {"RainbowHeartCreate", 1, RainbowHeartCreate},
    {"RainbowHeartCrush", 1, RainbowHeartCrush},
    {"LadybirdCreate", 1, LadybirdCreate},
    {"LadybirdCrush", 1, LadybirdCrush},
    {"BlockHit", 1, BlockHit},
    {"BlockCrush", 1, BlockCrush},
    {"WeedCreate", 1, WeedCreate},
    {"WeedCrush", 1, WeedCrush},
    {"JellyrHit", 1, JellyrHit},
    {"JellyCrush", 1, JellyCrush},
    {"MagicFinger", 1, MagicFinger},
    {"Shuffle", 1, Shuffle},
    {"TimeWarrning", 1, TimeWarrning},
    {"NoMoreMoves", 1, NoMoreMoves},
    {"TargetIsReached", 1, TargetIsReached},
    {"YouWin", 1, YouWin},
    {"YouLose", 1, YouLose},
    {"Buy", 1, Buy},
    {"UIButton", 1, UIButton},
};

// Exact, case-sensitive search that returns the first match. The pointer refers to the static
// table, so it stays valid; null means an unknown name.
const SoundRecipe* Find(std::string_view name) {
  for (const SoundRecipe& r : kRecipes)
    if (name == r.name) return &r;
  return nullptr;
}

}  // namespace

std::vector<std::string> AllSoundNames() {
  std::vector<std::string> names;
  for (const SoundRecipe& r : kRecipes) names.emplace_back(r.name);
  return names;
}

int VariantCount(std::string_view name) {
  const SoundRecipe* r = Find(name);
  return r ? r->variants : 0;
}

SoundWave MakeSound(std::string_view name, int variant) {
  const SoundRecipe* r = Find(name);
  // Checked before the call because ChipCrush indexes an array with variant % 3, which is negative
  // for most negative numbers.
  if (!r || variant < 0 || variant >= r->variants) return {};
  return r->make(variant);
}

std::map<std::string, std::vector<SoundWave>> MakeSounds() {
  std::map<std::string, std::vector<SoundWave>> sounds;
  for (const SoundRecipe& r : kRecipes) {
    // Creates the entry on first use. A clip's position in the vector is its variant number; the
    // map itself is sorted by name, unlike AllSoundNames, which keeps table order.
    std::vector<SoundWave>& clips = sounds[r.name];
    for (int v = 0; v < r.variants; ++v) clips.push_back(r.make(v));
  }
  return sounds;
}

}  // namespace ProceduralSound
