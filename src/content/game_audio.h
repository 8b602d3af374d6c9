#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/component.h"
#include "sound/sound_wave.h"

class AudioAssistant;
class Scene;

// The sounds and music the audio manager plays, by name.
struct GameAudioContent {
  std::map<std::string, std::vector<SoundWave>> sounds;  // every variant of each sound
  std::map<std::string, SoundWave> tracks;               // the music loops

  // Every sound effect, synthesized now (once per run).
  static const std::map<std::string, std::vector<SoundWave>>& SynthesizedSounds();
  // Both music loops, synthesized now.
  static std::map<std::string, SoundWave> SynthesizedTracks();
};

// The audio manager on its own object, with a looping music player, an
// effects player and `content` as its clips.
AudioAssistant* BuildAudio(Scene& scene, const GameAudioContent& content);

// Adds the music loops to the audio manager once the first frame is on
// screen, so the long synthesis of the music does not hold back the first
// picture. Music asked for before then starts as soon as the loops exist.
class MusicArrival : public Component {
 public:
  void Start() override;

 private:
  Routine Arrive();
};
