#include "sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr int kTableSize = 4096;

// A sine table: notes are many and long, and a lookup is much cheaper than sin().
const std::array<float, kTableSize + 1>& SineTable() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[i] = std::sin(kTwoPi * i / kTableSize);
    return t;
  }();
  return table;
}

// sin(2 pi phase) for any phase.
float Sine(double phase) {
  const auto& t = SineTable();
  double f = (phase - std::floor(phase)) * kTableSize;
  int i = static_cast<int>(f);
  float frac = static_cast<float>(f - i);
  return t[i] + (t[i + 1] - t[i]) * frac;
}

float Shape(Synth::Wave wave, double phase) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Synth::Wave::Sine:
      return Sine(phase);
    case Synth::Wave::Triangle:
      return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Synth::Wave::Square:  // a few odd harmonics only: hollow but soft
      return 0.8f * (Sine(phase) + Sine(3 * phase) / 3.f + Sine(5 * phase) / 5.f);
    case Synth::Wave::Saw:  // a few harmonics only, warm rather than buzzy
      return 0.6f *
             (Sine(phase) + Sine(2 * phase) / 2.f + Sine(3 * phase) / 3.f + Sine(4 * phase) / 4.f);
  }
  return 0;
}

}  // namespace

Synth::Synth(float seconds, bool loop, std::uint32_t seed)
    : buffer_(static_cast<size_t>(std::max(0.f, seconds) * kSampleRate), 0.f),
      loop_(loop),
      random_(seed ? seed : 1) {}

float Synth::Midi(float note) {
  return 440.f * std::pow(2.f, (note - 69.f) / 12.f);
}

std::uint32_t Synth::NextRandom() {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return random_;
}

namespace {

// Walks a note's envelope sample by sample: a smooth rise, a hold, an
// exponential fall, and a short fade to silence at the very end so no note
// ends in a click. Multiplying per sample keeps exp() out of the inner loop.
class EnvelopeWalk {
 public:
  EnvelopeWalk(float attack, float hold, float decay, long count)
      : attack_(std::max(1L, std::lround(attack * Synth::kSampleRate))),
        holdEnd_(attack_ + std::lround(hold * Synth::kSampleRate)),
        fall_(std::exp(-1.f / (std::max(decay, 1e-4f) * Synth::kSampleRate))),
        fadeStart_(count - std::min<long>(std::lround(0.012f * Synth::kSampleRate), count / 4)),
        count_(count) {}

  float Next() {
    float v;
    if (i_ < attack_) {
      float a = static_cast<float>(i_) / static_cast<float>(attack_);
      v = a * a * (3 - 2 * a);
    } else if (i_ < holdEnd_) {
      v = 1;
    } else {
      v = level_;
      level_ *= fall_;
    }
    if (i_ >= fadeStart_)
      v *= static_cast<float>(count_ - i_) / static_cast<float>(count_ - fadeStart_ + 1);
    ++i_;
    return v;
  }

 private:
  long attack_, holdEnd_;
  float fall_;
  long fadeStart_, count_;
  long i_ = 0;
  float level_ = 1;
};

}  // namespace

long Synth::FirstIndex(float start) const {
  long first = std::lround(start * kSampleRate);
  if (!loop_) return first;
  long size = static_cast<long>(buffer_.size());
  first %= size;
  return first < 0 ? first + size : first;
}

void Synth::Add(long& at, float v) {
  long size = static_cast<long>(buffer_.size());
  if (at >= 0 && at < size) buffer_[static_cast<size_t>(at)] += v;
  if (++at == size && loop_) at = 0;
}

void Synth::Play(const Note& n) {
  if (buffer_.empty() || n.length <= 0 || n.freq <= 0) return;
  long count = std::lround(n.length * kSampleRate);
  long at = FirstIndex(n.start);
  EnvelopeWalk env(n.attack, n.hold, n.decay, count);
  float endFreq = n.freqEnd > 0 ? n.freqEnd : n.freq;
  double glide = std::pow(static_cast<double>(endFreq) / n.freq, 1.0 / count);
  double baseFreq = n.freq;
  double phase = 0, modPhase = 0;
  const double dt = 1.0 / kSampleRate;
  // Vibrato depths are small, where a linear swing is as good as a true pitch bend.
  const double vibrato = std::exp2(n.vibratoSemitones / 12.0) - 1.0;
  for (long i = 0; i < count; ++i) {
    float e = env.Next();
    double t = i * dt;
    double freq = baseFreq;
    baseFreq *= glide;
    if (vibrato > 0) freq *= 1.0 + vibrato * Sine(n.vibratoHz * t);
    double mod = 0;
    if (n.fmIndex > 0) {
      modPhase += freq * n.fmRatio * dt;
      mod = n.fmIndex * e * Sine(modPhase) / kTwoPi;
    }
    phase += freq * dt;
    float v = Shape(n.wave, phase + mod) * e * n.gain;
    if (n.tremoloDepth > 0) v *= 1.f - n.tremoloDepth * 0.5f * (1.f + Sine(n.tremoloHz * t));
    Add(at, v);
  }
}

void Synth::Play(const Noise& n) {
  if (buffer_.empty() || n.length <= 0 || n.lowpassHz <= 0) return;
  long count = std::lround(n.length * kSampleRate);
  long at = FirstIndex(n.start);
  EnvelopeWalk env(n.attack, 0, n.decay, count);
  float lowEnd = n.lowpassEndHz > 0 ? n.lowpassEndHz : n.lowpassHz;
  double sweep = std::pow(static_cast<double>(lowEnd) / n.lowpassHz, 1.0 / count);
  double cutoff = n.lowpassHz;
  float b = n.highpassHz > 0 ? 1.f - std::exp(-kTwoPi * n.highpassHz / kSampleRate) : 0.f;
  // Two low-pass stages: a gentler slope keeps hiss out of the top octaves.
  float low = 0, low2 = 0, high = 0, grain = 1, a = 0;
  long grainLeft = 0;
  for (long i = 0; i < count; ++i) {
    if (i % 32 == 0) a = 1.f - std::exp(-kTwoPi * static_cast<float>(cutoff) / kSampleRate);
    cutoff *= sweep;
    float white = static_cast<float>(NextRandom() >> 8) / static_cast<float>(1 << 23) - 1.f;
    low += a * (white - low);
    low2 += a * (low - low2);
    float v = low2;
    if (b > 0) {
      high += b * (v - high);
      v -= high;
    }
    if (n.grainHz > 0) {
      if (grainLeft-- <= 0) {
        grainLeft = static_cast<long>(kSampleRate / n.grainHz *
                                      (0.5f + static_cast<float>(NextRandom() % 1000) / 1000.f));
        grain = 0.25f + 0.75f * static_cast<float>(NextRandom() % 1000) / 1000.f;
      }
      v *= grain;
    }
    Add(at, v * env.Next() * n.gain);
  }
}

SoundWave Synth::Finish(float peak) {
  SoundWave wave;
  wave.sampleRate = kSampleRate;
  std::vector<float> out = std::move(buffer_);
  buffer_.clear();
  if (out.empty()) {
    wave.samples = std::move(out);
    return wave;
  }
  if (loop_) {
    // A tune only needs its average taken out; it has no ends to fade.
    double mean = 0;
    for (float v : out) mean += v;
    mean /= static_cast<double>(out.size());
    for (float& v : out) v -= static_cast<float>(mean);
  } else {
    // A gentle high-pass (about 20 Hz) removes any slow offset, then both ends
    // are faded so the first and last samples are silent.
    float a = 1.f - std::exp(-kTwoPi * 20.f / kSampleRate);
    float low = 0;
    for (float& v : out) {
      low += a * (v - low);
      v -= low;
    }
    size_t fade = std::min<size_t>(out.size() / 4, kSampleRate / 200);
    for (size_t i = 0; i < fade; ++i) {
      float k = static_cast<float>(i) / static_cast<float>(fade);
      out[i] *= k;
      out[out.size() - 1 - i] *= k;
    }
  }
  float loudest = 0;
  for (float v : out) loudest = std::max(loudest, std::fabs(v));
  if (loudest > 1e-9f)
    for (float& v : out) v *= peak / loudest;
  wave.samples = std::move(out);
  return wave;
}
