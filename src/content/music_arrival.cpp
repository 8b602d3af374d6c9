#include "content/music_arrival.h"

#include <map>
#include <string>

#include "audio/audio_assistant.h"
#include "content/game_audio.h"
#include "platform/scene.h"
#include "sound/procedural_music.h"

namespace {
// Samples of notes written per frame: a few milliseconds of synthesis, so
// frames keep their pace while the loops are made over a second or two. A
// count, not a time, so every run gets its music on the same frame.
constexpr long kSamplesPerFrame = 400'000;
}  // namespace

void MusicArrival::Start() {
  StartRoutine(Arrive());
}

Routine MusicArrival::Arrive() {
  co_await NextFrame{};
  std::map<std::string, SoundWave> tracks;
  for (const std::string& name : ProceduralMusic::AllTrackNames()) {
    ProceduralMusic::TrackSynthesis track(name);
    while (!track.Advance(kSamplesPerFrame)) co_await NextFrame{};
    co_await NextFrame{};
    tracks[name] = track.Finish();
  }
  if (AudioAssistant* audio = AudioAssistant::main) {
    GameAudioContent::AddTracks(*audio, std::move(tracks));
    // A page that asked for its music too early faded to silence; play it now.
    if (!audio->currentTrack.empty() && !audio->mute) audio->PlayMusic(audio->currentTrack);
  }
  gameObject()->scene().Destroy(gameObject());
}
