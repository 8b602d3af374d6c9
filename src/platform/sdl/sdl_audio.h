#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/audio_command.h"

// Plays the game's audio commands through SDL2_mixer: one voice per audio
// source (music, looping or not) plus overlapping one-shots on free channels.
// The mixer runs in mono float, the form of the game's clips, so a clip at
// the device's rate is played from its own samples without a copy. Without
// a sound device the game runs silent.
class SdlAudio {
 public:
  // Opens the default sound device; on failure logs one line and stays silent.
  SdlAudio();
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool enabled() const { return open_; }
  // Carries out one frame's commands in order.
  void Apply(const std::vector<AudioCommand>& commands);
  // Holds or releases everything, as while the window is minimised.
  void PauseAll(bool paused);
  // Channels playing now (for tests and diagnostics).
  int playingChannels() const;

 private:
  struct Chunk {
    std::shared_ptr<const AudioClip> clip;  // kept so the samples never go away mid-play
    std::vector<float> resampled;           // only for a clip at another rate
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  // Starts `chunk` on a free channel (more are opened when all are busy); -1 when none.
  int Start(Mix_Chunk* chunk, bool loop, float volume);
  // The voice still plays what it was started with (channels are reused).
  bool Owns(const Voice& voice) const;
  // The channel of the source's voice while it is its own; -1 when it has none.
  int VoiceChannel(int source) const;
  void Halt(int source);

  bool open_ = false;
  int rate_ = 44100;
  int channelCount_ = 0;
  std::map<const AudioClip*, std::unique_ptr<Chunk>> chunks_;
  std::map<int, Voice> voices_;                 // by source
  std::map<int, std::vector<Voice>> oneShots_;  // by source
  std::set<int> heldByGame_;                    // sources the game paused itself
};
