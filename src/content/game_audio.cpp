/*
 * Turns synthesized waves into clips and gives them to the audio manager. Sounds are made once and
 * shared by later scenes, while tracks are made anew on each call and their samples are moved into
 * the clips.
 */
#include "content/game_audio.h"

#include "audio/audio_assistant.h"
#include "platform/scene.h"
#include "sound/procedural_music.h"
#include "sound/procedural_sound.h"

namespace {

std::shared_ptr<const AudioClip> ClipOf(const std::string& name, SoundWave wave) {
  return AudioClip::Create(name, std::move(wave.samples), wave.sampleRate);
}

}  // namespace

const std::map<std::string, GameAudioContent::Clips>& GameAudioContent::SynthesizedSounds() {
  static const auto sounds = [] {
    std::map<std::string, Clips> clips;
    // Variants are numbered from 1: three waves of "x" become clips "x1", "x2" and "x3", all kept
    // under "x". A single wave keeps the plain name.
    for (auto& [name, waves] : ProceduralSound::MakeSounds())
      for (size_t i = 0; i < waves.size(); ++i)
        clips[name].push_back(
            ClipOf(name + (waves.size() > 1 ? std::to_string(i + 1) : ""), std::move(waves[i])));
    return clips;
  }();
  return sounds;
}

std::map<std::string, SoundWave> GameAudioContent::SynthesizedTracks() {
  // Not kept: the loops are large, and the audio manager's clips take their samples.
  std::map<std::string, SoundWave> tracks;
  for (const std::string& name : ProceduralMusic::AllTrackNames())
    tracks[name] = ProceduralMusic::MakeTrack(name);
  return tracks;
}

void GameAudioContent::AddTracks(AudioAssistant& audio, std::map<std::string, SoundWave> tracks) {
  for (auto& [name, wave] : tracks) audio.tracks.push_back({name, ClipOf(name, std::move(wave))});
}

AudioAssistant* BuildAudio(Scene& scene, const GameAudioContent& content) {
  GameObject* object = scene.CreateGameObject("AudioAssistant");
  object->AddComponent<AudioSource>()->loop = true;
  object->AddComponent<AudioSource>();
  auto* audio = object->AddComponent<AudioAssistant>();
  // `content` is const, so its track samples are copied here; for sounds only the shared pointers
  // are copied.
  GameAudioContent::AddTracks(*audio, content.tracks);
  for (const auto& [name, clips] : content.sounds) audio->sounds.push_back({name, clips});
  return audio;
}
