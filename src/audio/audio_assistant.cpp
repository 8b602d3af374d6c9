/*
 * Turns sound names into clips played on one audio source, and track names into cross-fades on
 * another. Awake binds both sources and starts the routine that empties mixBuffer at intervals;
 * Shot is static, reaches the instance through main and uses that list to drop repeats. MuteButton
 * changes the flag and then goes through PlayMusic, so muting takes effect inside CrossFade and
 * leaves Shot untouched.
 */
#include "audio/audio_assistant.h"

#include <algorithm>

#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/time.h"

namespace {
const std::string kMute = "Mute";
constexpr float kFadeSeconds = 0.3f;
}  // namespace

void AudioAssistant::Awake() {
  main = this;
  // The order of the AudioSource components decides their roles. A source that is not there leaves
  // its reference null, which Shot and CrossFade both test for.
  auto players = gameObject()->GetComponents<AudioSource>();
  music = players.size() > 0 ? players[0] : nullptr;
  sfx = players.size() > 1 ? players[1] : nullptr;
  mixBuffer.clear();
  StartRoutine(MixBufferRoutine());
  mute = KeyValueStore::Current().GetInt(kMute) == 1;
}

void AudioAssistant::OnDestroy() {
  // Another instance may have taken over main since; it must stay registered.
  if (main != this) return;
  main = nullptr;
}

Routine AudioAssistant::MixBufferRoutine() {
  float elapsed = 0;
  for (;;) {
    elapsed += Time::unscaledDeltaTime();
    // The window is shared by all names and runs from clear to clear, not from each shot: two
    // requests 0.01 s apart both play when a clear falls between them.
    if (elapsed >= mixBufferClearDelay) {
      mixBuffer.clear();
      elapsed = 0;
    }
    co_await NextFrame{};
  }
}

void AudioAssistant::Shot(const std::string& clip) {
  // Listeners are told even when there is no instance or the name is unknown.
  onShot.Invoke(clip);
  if (!main) return;
  const Sound* sound = main->GetSoundByName(clip);
  if (!sound) return;
  if (std::find(mixBuffer.begin(), mixBuffer.end(), clip) != mixBuffer.end()) return;
  if (sound->clips.empty()) return;
  mixBuffer.push_back(clip);
  // Its own stream: how many variants a sound has never shifts the board's random sequence.
  int index = main->variantRandom_.Range(0, static_cast<int>(sound->clips.size()));
  if (AudioSource* player = main->sfx.get()) player->PlayOneShot(sound->clips[index], 1.f);
}

const AudioAssistant::Sound* AudioAssistant::GetSoundByName(const std::string& name) const {
  auto found =
      std::find_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.name == name; });
  return found == sounds.end() ? nullptr : &*found;
}

void AudioAssistant::PlayMusic(const std::string& trackName) {
  // An empty name leaves currentTrack alone, so the last named track can be asked for again.
  if (!trackName.empty()) currentTrack = trackName;
  std::shared_ptr<const AudioClip> to;
  // Without a break the last of several tracks with one name wins; with no match `to` stays null
  // and CrossFade ends in silence.
  for (const MusicTrack& track : tracks)
    if (track.name == trackName) to = track.track;
  StartRoutine(CrossFade(std::move(to)));
}

Routine AudioAssistant::CrossFade(std::shared_ptr<const AudioClip> to) {
  if (!music) co_return;
  // The ramps run on the remaining (or elapsed) fade time itself, so they
  // span 0.3 of the full volume and then step to it.
  if (music->clip()) {
    float d = kFadeSeconds;
    while (d > 0) {
      music->SetVolume(d * musicVolume);
      d -= Time::unscaledDeltaTime();
      co_await NextFrame{};
      // Other code runs during the wait, so the source is tested again before each use.
      if (!music) co_return;
    }
  }
  music->SetClip(to);
  if (!to || mute) {
    music->Stop();
    co_return;
  }
  if (!music->isPlaying()) music->Play();
  float d = 0;
  while (d < kFadeSeconds) {
    music->SetVolume(d * musicVolume);
    d += Time::unscaledDeltaTime();
    co_await NextFrame{};
    if (!music) co_return;
  }
  music->SetVolume(musicVolume);
}

void AudioAssistant::MuteButton() {
  mute = !mute;
  KeyValueStore& store = KeyValueStore::Current();
  store.SetInt(kMute, mute ? 1 : 0);
  store.Flush();
  // CrossFade reads mute, so the flag must change before this call. Unmuting brings back the last
  // named track, even one requested while muted.
  PlayMusic(mute ? "" : currentTrack);
}
