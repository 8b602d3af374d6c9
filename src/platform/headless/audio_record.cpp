/*
 * Keeps each presented audio command with its frame number in one growing list, and answers
 * questions by scanning it from the start.
 */
#include "platform/headless/audio_record.h"

void AudioRecord::Add(long long frame, const std::vector<AudioCommand>& commands) {
  for (const AudioCommand& command : commands) entries_.push_back({frame, command});
}

int AudioRecord::TimesPlayed(std::string_view clipName) const {
  int n = 0;
  for (const Entry& e : entries_) {
    bool starts =
        e.command.kind == AudioCommand::Kind::Play || e.command.kind == AudioCommand::Kind::OneShot;
    // The bool adds 1 or 0, so other kinds of command for the same clip leave the count alone.
    n += starts && e.command.clipName() == clipName;
  }
  return n;
}

std::vector<AudioCommand> AudioRecord::Of(int source) const {
  std::vector<AudioCommand> found;
  for (const Entry& e : entries_)
    if (e.command.source == source) found.push_back(e.command);
  return found;
}
