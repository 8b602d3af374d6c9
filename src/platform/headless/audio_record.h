#pragma once

#include <string_view>
#include <vector>

#include "platform/audio_command.h"

// Everything the game's audio sources asked for over a headless run, so tests
// can say "this sound played once" or "the music stopped".
class AudioRecord {
 public:
  struct Entry {
    long long frame;  // the frame that presented it
    AudioCommand command;
  };

  // Keeps a presented frame's audio commands.
  void Add(long long frame, const std::vector<AudioCommand>& commands);
  const std::vector<Entry>& entries() const { return entries_; }
  // Times the clip of this name was started, by Play or PlayOneShot.
  int TimesPlayed(std::string_view clipName) const;
  // The commands of one source, in order.
  std::vector<AudioCommand> Of(int source) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};
