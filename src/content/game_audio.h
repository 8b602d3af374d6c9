#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sound/sound_wave.h"

class AudioAssistant;
class AudioClip;
class Scene;

// The sounds and music the audio manager plays, by name.
struct GameAudioContent {
  using Clips = std::vector<std::shared_ptr<const AudioClip>>;

  std::map<std::string, Clips> sounds;      // every variant of each sound
  std::map<std::string, SoundWave> tracks;  // the music loops

  // Every sound effect, synthesized on the first call (once per run); every
  // scene built after plays the same clips, so a new game copies no samples.
  static const std::map<std::string, Clips>& SynthesizedSounds();
  // Both music loops, synthesized now.
  static std::map<std::string, SoundWave> SynthesizedTracks();
  // Gives `tracks` to the audio manager as music loops.
  static void AddTracks(AudioAssistant& audio, std::map<std::string, SoundWave> tracks);
};

// The audio manager on its own object, with a looping music player, an
// effects player and `content` as its clips.
AudioAssistant* BuildAudio(Scene& scene, const GameAudioContent& content);
