#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_assistant.h"
#include "platform/key_value_store.h"
#include "screens/page_fixture.h"

// The audio manager on a page system: music and effect players, three tracks
// ("Map", "Level", "Win") and two sounds ("ChipCrush" with two clips,
// "Silent" with none). Create() makes it, so a test can prepare the store first.
class AudioTest : public PageTest {
 protected:
  using Kind = AudioCommand::Kind;

  // A silent clip of `seconds` at 1 kHz.
  static std::shared_ptr<const AudioClip> Clip(std::string name, float seconds) {
    return AudioClip::Create(std::move(name),
                             std::vector<float>(static_cast<size_t>(seconds * 1000)), 1000);
  }

  AudioAssistant* Create() {
    GameObject* object = Make("AudioAssistant");
    object->AddComponent<AudioSource>()->loop = true;
    object->AddComponent<AudioSource>();
    audio = object->AddComponent<AudioAssistant>();
    audio->musicVolume = 0.8f;
    for (const char* name : {"Map", "Level", "Win"})
      audio->tracks.push_back({name, Clip(std::string(name) + "Track", 60)});
    audio->sounds.push_back({"ChipCrush", {Clip("ChipCrush1", 0.2f), Clip("ChipCrush2", 0.2f)}});
    audio->sounds.push_back({"Silent", {}});
    return audio;
  }

  const AudioRecord& record() { return driver.backend().audio(); }
  int Played(const std::string& clip) { return record().TimesPlayed(clip); }
  // The effect clips started so far.
  int EffectsPlayed() {
    int n = 0;
    for (const AudioCommand& c : record().Of(audio->sfx->id())) n += c.kind == Kind::OneShot;
    return n;
  }
  std::vector<float> MusicVolumes() {
    std::vector<float> volumes;
    for (const AudioCommand& c : record().Of(audio->music->id()))
      if (c.kind == Kind::Volume) volumes.push_back(c.volume);
    return volumes;
  }
  // Long enough for any fade to end.
  void StepFades() { StepSeconds(1); }

  AudioAssistant* audio = nullptr;
};
