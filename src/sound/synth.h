#pragma once

#include <cstdint>

#include "sound/sound_wave.h"

// A tiny synthesizer that mixes notes and noise bursts into one buffer. Every
// sound and tune of the game is a list of calls on it.
class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  enum class Wave { Sine, Triangle, Square, Saw };

  // One note. Times are in seconds from the start of the buffer.
  struct Note {
    float start = 0;
    float length = 0.2f;  // total length, ends with a short fade
    float freq = 440;     // Hz at the start
    float freqEnd = 0;    // Hz at the end (exponential glide); 0 keeps `freq`
    float gain = 0.5f;
    float attack = 0.005f;  // rise time
    float hold = 0;         // time at full level after the rise
    float decay = 0.1f;     // time constant of the fall after the hold
    Wave wave = Wave::Sine;
    float vibratoHz = 0, vibratoSemitones = 0;
    float tremoloHz = 0, tremoloDepth = 0;  // depth 0..1
    float fmRatio = 0, fmIndex = 0;         // bell-like sidebands that fade with the note

    // Setters that chain, so each note of a sound reads as one line.
    Note& Env(float a, float h, float d) {
      attack = a, hold = h, decay = d;
      return *this;
    }
    Note& As(Wave w) {
      wave = w;
      return *this;
    }
    Note& Vibrato(float hz, float semitones) {
      vibratoHz = hz, vibratoSemitones = semitones;
      return *this;
    }
    Note& Tremolo(float hz, float depth) {
      tremoloHz = hz, tremoloDepth = depth;
      return *this;
    }
    Note& Fm(float ratio, float index) {
      fmRatio = ratio, fmIndex = index;
      return *this;
    }
  };

  // A burst of filtered noise.
  struct Noise {
    float start = 0;
    float length = 0.1f;
    float gain = 0.3f;
    float attack = 0.002f;
    float decay = 0.05f;
    float lowpassHz = 8000, lowpassEndHz = 0;  // 0 keeps the start value
    float highpassHz = 0;
    float grainHz = 0;  // > 0 chops the noise into grains (crunch, rustle)

    Noise& Env(float a, float d) {
      attack = a, decay = d;
      return *this;
    }
    Noise& Lowpass(float hz, float endHz = 0) {
      lowpassHz = hz, lowpassEndHz = endHz;
      return *this;
    }
    Noise& Highpass(float hz) {
      highpassHz = hz;
      return *this;
    }
    Noise& Grain(float hz) {
      grainHz = hz;
      return *this;
    }
  };

  // A note from `start` for `length` seconds, gliding from `freq` to `freqEnd` Hz.
  static Note Tone(float start, float length, float freq, float freqEnd, float gain) {
    Note n;
    n.start = start, n.length = length, n.freq = freq, n.freqEnd = freqEnd, n.gain = gain;
    return n;
  }
  // A noise burst from `start` for `length` seconds.
  static Noise Hiss(float start, float length, float gain) {
    Noise n;
    n.start = start, n.length = length, n.gain = gain;
    return n;
  }

  // A buffer of `seconds`; `loop` wraps what runs past the end round to the
  // start, so a tune loops without a seam. `seed` fixes the noise.
  explicit Synth(float seconds, bool loop = false, std::uint32_t seed = 1);

  void Play(const Note& note);
  void Play(const Noise& noise);
  // Ends the sound: removes any offset, fades the ends of a one-shot to
  // silence and scales the loudest sample to `peak`.
  SoundWave Finish(float peak);

  // The frequency of a MIDI note number (69 is A4, 440 Hz).
  static float Midi(float note);

 private:
  // Where a sound starting at `start` seconds writes its first sample.
  long FirstIndex(float start) const;
  // Adds one sample at `at` and moves on, wrapping round in a loop.
  void Add(long& at, float v);
  std::uint32_t NextRandom();

  std::vector<float> buffer_;
  bool loop_;
  std::uint32_t random_;
};
