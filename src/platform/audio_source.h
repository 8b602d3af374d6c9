#pragma once

#include <memory>

#include "platform/audio_clip.h"
#include "platform/audio_command.h"
#include "platform/component.h"

// Plays sounds for the object it is on. It tells the backend what to do
// through AudioCommands in the frame output; whether it is still playing is
// worked out from the clip's length and real time, since sound runs on while
// game time is stopped.
class AudioSource : public Component {
 public:
  AudioSource();

  // Names this source in its commands; unique in the process.
  int id() const { return id_; }

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Gives the source another clip; whatever it was playing stops.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  float volume() const { return volume_; }
  // 0..1; the change reaches the backend at once, also in mid-play.
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  // A muted source keeps playing at volume 0.
  void SetMute(bool mute);
  // Read by Play: start the clip again whenever it ends.
  bool loop = false;

  // Plays the clip from its start, replacing what this source played before.
  void Play();
  // Stops the clip and this source's one-shots.
  void Stop();
  // Holds the clip where it is; UnPause goes on from there.
  void Pause();
  void UnPause();
  // The clip is playing: started, not paused or stopped, and not yet at its end.
  bool isPlaying() const;
  // Seconds into the clip (0 when stopped).
  float time() const;

  // Plays `clip` once at volume × `volumeScale`, overlapping everything this
  // source already plays; does not change clip() or isPlaying().
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  void Emit(AudioCommand command);
  double Now() const;
  float effectiveVolume() const { return mute_ ? 0.f : volume_; }

  int id_;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool mute_ = false;
  State state_ = State::Stopped;
  double startedAt_ = 0;       // real time the clip would have started, pauses taken out
  double pausedAt_ = 0;        // seconds into the clip when paused
  double oneShotsEndAt_ = -1;  // real time the last one-shot ends
};
