#pragma once

#include <memory>
#include <string>
#include <vector>

// A sound: mono PCM samples in -1..1 at a sample rate. Shared and never
// changed once made, so a backend may keep playing it after the game let go.
class AudioClip {
 public:
  // A clip ready to hand to sources; a non-positive rate becomes 44,100 Hz.
  static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                 int sampleRate);

  std::string name;
  std::vector<float> samples;
  int sampleRate = 44100;

  // Seconds the clip lasts.
  float length() const { return static_cast<float>(samples.size()) / sampleRate; }
};
