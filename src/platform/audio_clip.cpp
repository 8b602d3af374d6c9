/*
 * Moves the name and samples into a new clip, which callers then receive only as a shared const
 * object.
 */
#include "platform/audio_clip.h"

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                                   int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->samples = std::move(samples);
  clip->sampleRate = sampleRate > 0 ? sampleRate : 44100;
  return clip;
}
