#include "content/music_arrival.h"

#include "audio/audio_assistant.h"
#include "content/game_audio.h"
#include "platform/scene.h"

void MusicArrival::Start() {
  StartRoutine(Arrive());
}

Routine MusicArrival::Arrive() {
  co_await NextFrame{};
  if (AudioAssistant* audio = AudioAssistant::main) {
    GameAudioContent::AddTracks(*audio, GameAudioContent::SynthesizedTracks());
    // A page that asked for its music too early faded to silence; play it now.
    if (!audio->currentTrack.empty() && !audio->mute) audio->PlayMusic(audio->currentTrack);
  }
  gameObject()->scene().Destroy(gameObject());
}
