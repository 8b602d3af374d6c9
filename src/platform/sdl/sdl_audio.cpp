/*
 * Turns audio commands into SDL2_mixer channel calls and remembers which channel a source was
 * given. Apply gets a clip's chunk from ChunkFor, plays it through Start and records the channel
 * together with the chunk. The mixer hands finished channels out again, so later commands check
 * the record with Owns before touching the channel. Sources paused by the game are also kept in a
 * set, which lets PauseAll lift its own pause without lifting theirs. If the device fails to open,
 * open_ stays false and Apply and PauseAll do nothing.
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/sdl/pcm_conversion.h"

namespace {
constexpr int kStartChannels = 16;
constexpr int kMaxChannels = 64;

// Clamps before scaling to MIX_MAX_VOLUME (128): 0.5 gives 64, and 1.5 gives 128.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return;
  }
  // No format changes allowed: SDL converts to whatever the device wants.
  if (Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 1, 1024, nullptr, 0) != 0) {
    Log::Warning(std::string("no sound: ") + Mix_GetError());
    // The subsystem did start, so it is given back here; the destructor returns early while open_
    // is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  int channels = 0;
  // rate_ takes the rate the mixer was opened with, which ChunkFor compares with the clip's.
  Mix_QuerySpec(&rate_, &format, &channels);
  channelCount_ = Mix_AllocateChannels(kStartChannels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Channels stop before their chunks are freed, and chunks go before the mixer closes.
  // Mix_FreeChunk leaves the samples alone, as Mix_QuickLoad_RAW only borrowed them.
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk->chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip || clip->samples.empty()) return nullptr;
  // Keyed by address: the slot's shared_ptr keeps the clip alive, so no other clip can take that
  // address while the entry exists.
  auto& slot = chunks_[clip.get()];
  if (!slot) {
    // Clips are few and never change, so each is converted once and kept.
    slot = std::make_unique<Chunk>();
    slot->clip = clip;
    const std::vector<float>* samples = &clip->samples;
    if (clip->sampleRate != rate_) {
      slot->resampled = ToDeviceRate(clip->samples, clip->sampleRate, rate_);
      samples = &slot->resampled;
    }
    // The mixer only reads the samples; the clip (or the copy) outlives the chunk.
    slot->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<float*>(samples->data())),
                                    static_cast<Uint32>(samples->size() * sizeof(float)));
  }
  return slot->chunk;
}

int SdlAudio::Start(Mix_Chunk* chunk, bool loop, float volume) {
  if (!chunk) return -1;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // With every channel busy the pool doubles, 16 to 32 to 64, and the sound is tried once more; at
  // 64 it is dropped and -1 returned.
  if (channel < 0 && channelCount_ < kMaxChannels) {
    channelCount_ = Mix_AllocateChannels(std::min(kMaxChannels, channelCount_ * 2));
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  // Volume belongs to the channel and outlasts a sound, so a reused channel needs it set again.
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
  return channel;
}

// Mix_Playing also counts a paused channel, so a held voice is still owned and can be resumed.
bool SdlAudio::Owns(const Voice& voice) const {
  return voice.channel >= 0 && Mix_Playing(voice.channel) &&
         Mix_GetChunk(voice.channel) == voice.chunk;
}

int SdlAudio::VoiceChannel(int source) const {
  auto it = voices_.find(source);
  return it != voices_.end() && Owns(it->second) ? it->second.channel : -1;
}

void SdlAudio::Halt(int source) {
  if (auto it = voices_.find(source); it != voices_.end()) {
    if (Owns(it->second)) Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
  }
  if (auto it = oneShots_.find(source); it != oneShots_.end()) {
    for (const Voice& v : it->second)
      if (Owns(v)) Mix_HaltChannel(v.channel);
    oneShots_.erase(it);
  }
}

void SdlAudio::Apply(const std::vector<AudioCommand>& commands) {
  if (!open_) return;
  for (const AudioCommand& c : commands) {
    switch (c.kind) {
      case AudioCommand::Kind::Play: {
        heldByGame_.erase(c.source);
        // Halting the old voice first frees its channel for the new sound.
        if (const int channel = VoiceChannel(c.source); channel >= 0) Mix_HaltChannel(channel);
        Mix_Chunk* chunk = ChunkFor(c.clip);
        voices_[c.source] = {Start(chunk, c.loop, c.volume), chunk};
        break;
      }
      case AudioCommand::Kind::OneShot: {
        Mix_Chunk* chunk = ChunkFor(c.clip);
        auto& shots = oneShots_[c.source];
        // Finished shots go before the new one starts; afterwards, an old entry with the same
        // channel and chunk would pass Owns again.
        std::erase_if(shots, [this](const Voice& v) { return !Owns(v); });
        if (int channel = Start(chunk, false, c.volume); channel >= 0)
          shots.push_back({channel, chunk});
        break;
      }
      case AudioCommand::Kind::Stop:
        heldByGame_.erase(c.source);
        Halt(c.source);
        break;
      // Holds the source's voice only; its one-shots play on.
      case AudioCommand::Kind::Pause:
        heldByGame_.insert(c.source);
        if (const int channel = VoiceChannel(c.source); channel >= 0) Mix_Pause(channel);
        break;
      case AudioCommand::Kind::Resume:
        heldByGame_.erase(c.source);
        if (const int channel = VoiceChannel(c.source); channel >= 0) Mix_Resume(channel);
        break;
      case AudioCommand::Kind::Volume:
        if (const int channel = VoiceChannel(c.source); channel >= 0)
          Mix_Volume(channel, MixVolume(c.volume));
        break;
    }
  }
}

void SdlAudio::PauseAll(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    return;
  }
  // This also wakes the held voices, so the loop below has to come after it.
  Mix_Resume(-1);
  // What the game itself held stays held.
  for (int source : heldByGame_)
    if (const int channel = VoiceChannel(source); channel >= 0) Mix_Pause(channel);
}

int SdlAudio::playingChannels() const {
  return open_ ? Mix_Playing(-1) : 0;
}
