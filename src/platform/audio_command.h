#pragma once

#include <memory>
#include <string_view>

#include "platform/audio_clip.h"

// One request of the game's audio sources for the backend to carry out, in the
// order the game made them. Every command names its source, so the backend
// keeps one voice per source plus the one-shots it started.
struct AudioCommand {
  enum class Kind {
    Play,     // start `clip` on the source's voice from the beginning (replaces what it played)
    OneShot,  // start `clip` once on a voice of its own, overlapping everything else
    Stop,     // stop the source's voice and its one-shots
    Pause,    // hold the source's voice where it is
    Resume,   // go on from where Pause held it
    Volume,   // the source's voice plays at `volume` from now on
  };
  Kind kind = Kind::Play;
  int source = 0;                         // AudioSource::id() of the requesting source
  std::shared_ptr<const AudioClip> clip;  // Play and OneShot: the samples to play
  float volume = 1;                       // Play, OneShot, Volume: 0..1, mute already applied
  bool loop = false;                      // Play: start again at the end

  // The clip's name, or "" for commands without a clip.
  std::string_view clipName() const { return clip ? std::string_view(clip->name) : ""; }
};
