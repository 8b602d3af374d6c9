/*
 * Turns calls on a source into AudioCommands and tracks playback itself, with no answer needed
 * from the backend. Emit stamps the source's id on each command and appends it to the frame
 * output. The position is real time minus startedAt_. A clip that runs out leaves state_ at
 * Playing, so isPlaying also compares the clock with the clip's length.
 */
#include "platform/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/frame_output.h"

namespace {
int nextSourceId = 1;
}

AudioSource::AudioSource() : id_(nextSourceId++) {}

double AudioSource::Now() const {
  return gameObject()->scene().engine().time().realtime;
}

void AudioSource::Emit(AudioCommand command) {
  command.source = id_;
  gameObject()->scene().engine().output().audio.push_back(std::move(command));
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  if (state_ != State::Stopped) {
    state_ = State::Stopped;
    Emit({.kind = AudioCommand::Kind::Stop});
  }
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // Clamped before the comparison, so asking for 1.5 at volume 1 sends nothing.
  volume = std::clamp(volume, 0.f, 1.f);
  if (volume == volume_) return;
  volume_ = volume;
  Emit({.kind = AudioCommand::Kind::Volume, .volume = effectiveVolume()});
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  Emit({.kind = AudioCommand::Kind::Volume, .volume = effectiveVolume()});
}

void AudioSource::Play() {
  if (!clip_) return;
  state_ = State::Playing;
  startedAt_ = Now();
  Emit(
      {.kind = AudioCommand::Kind::Play, .clip = clip_, .volume = effectiveVolume(), .loop = loop});
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  oneShotsEndAt_ = -1;
  Emit({.kind = AudioCommand::Kind::Stop});
}

void AudioSource::Pause() {
  // A clip that has already run out does not count as playing, so it cannot be paused.
  if (!isPlaying()) return;
  pausedAt_ = Now() - startedAt_;
  state_ = State::Paused;
  Emit({.kind = AudioCommand::Kind::Pause});
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  // Shifts the start by the time spent paused: started at 10 and paused at 13, pausedAt_ is 3;
  // resumed at 20, startedAt_ becomes 17 and time() goes on from 3.
  startedAt_ = Now() - pausedAt_;
  state_ = State::Playing;
  Emit({.kind = AudioCommand::Kind::Resume});
}

bool AudioSource::isPlaying() const {
  if (state_ != State::Playing || !clip_) return false;
  return loop || Now() - startedAt_ < clip_->length();
}

float AudioSource::time() const {
  if (state_ == State::Paused) return static_cast<float>(pausedAt_);
  if (!isPlaying()) return 0;
  double elapsed = Now() - startedAt_;
  double length = clip_->length();
  // A looping 2 s clip reads 1 after 5 s; the length test keeps fmod from dividing by zero.
  return static_cast<float>(length > 0 ? std::fmod(elapsed, length) : 0);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) return;
  // Keeps the later end, so a short one-shot does not hide a longer one still sounding.
  oneShotsEndAt_ = std::max(oneShotsEndAt_, Now() + clip->length());
  float volume = std::clamp(effectiveVolume() * volumeScale, 0.f, 1.f);
  Emit({.kind = AudioCommand::Kind::OneShot, .clip = std::move(clip), .volume = volume});
}

void AudioSource::OnDisable() {
  // Sound does not outlive the source that plays it.
  bool sounding = isPlaying() || state_ == State::Paused || Now() < oneShotsEndAt_;
  if (sounding) Stop();
  // Also resets a clip that ran out, which is still marked Playing though Stop was not needed.
  state_ = State::Stopped;
}
