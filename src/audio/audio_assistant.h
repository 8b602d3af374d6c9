#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/random.h"

// Plays the music of the pages and the game's sounds by name. A burst of
// requests for one sound within a short real-time window plays it once.
class AudioAssistant : public Component {
 public:
  struct MusicTrack {
    std::string name;
    std::shared_ptr<const AudioClip> track;
  };
  struct Sound {
    std::string name;
    std::vector<std::shared_ptr<const AudioClip>> clips;  // one is picked at random per play
  };

  static inline AudioAssistant* main = nullptr;
  // Names of the sounds played in the current window.
  static inline std::vector<std::string> mixBuffer;
  // Length of the window, in seconds of real time.
  static inline float mixBufferClearDelay = 0.05f;

  Ref<AudioSource> music;  // the first player of the object
  Ref<AudioSource> sfx;    // the second player
  float musicVolume = 1;
  std::vector<MusicTrack> tracks;
  std::vector<Sound> sounds;
  bool mute = false;
  // The track last asked for.
  std::string currentTrack;

  // Plays one random clip of the sound named `clip`, once per window.
  static void Shot(const std::string& clip);
  // Raised for every sound the game asks for, before repeats are dropped.
  static inline Event<const std::string&> onShot;
  // The first sound of this name, or nullptr.
  const Sound* GetSoundByName(const std::string& name) const;
  // Fades the music over to the named track; an unknown name fades it out.
  void PlayMusic(const std::string& trackName);
  // Fades the current music out and `to` in, on real time.
  Routine CrossFade(std::shared_ptr<const AudioClip> to);
  // Toggles muting of the music and keeps the choice in the store.
  void MuteButton();

  void Awake() override;
  void OnDestroy() override;

 private:
  RandomGenerator variantRandom_{0x5eed};
  Routine MixBufferRoutine();
};
