#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio_command.h"

// Plays the game's audio commands through Web Audio: one voice per audio
// source plus overlapping one-shots. Each clip's samples go to the page once.
// Browsers open sound only after a gesture of the player; until then one-shots
// are dropped and looping voices (the music) start when sound opens.
class WebAudio {
 public:
  // Carries out one frame's commands in order.
  void Apply(const std::vector<AudioCommand>& commands);
  // Holds or releases everything, as while the page is hidden.
  void PauseAll(bool paused);

 private:
  int ClipId(const std::shared_ptr<const AudioClip>& clip);

  std::map<const AudioClip*, int> clipIds_;
  std::vector<std::shared_ptr<const AudioClip>> clips_;  // kept: ids stay theirs
};
