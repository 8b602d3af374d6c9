#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sound/sound_wave.h"

// Every sound effect of the game, synthesized at start-up: short, soft at both
// ends, never louder than 0.8, the same on every run.
namespace ProceduralSound {

// Every sound name the game plays, in a stable order.
std::vector<std::string> AllSoundNames();
// How many variants a name has (the audio manager picks one at random); 0 when unknown.
int VariantCount(std::string_view name);
// One variant of a sound; an empty wave for an unknown name or variant.
SoundWave MakeSound(std::string_view name, int variant = 0);
// All variants of every sound, by name.
std::map<std::string, std::vector<SoundWave>> MakeSounds();

}  // namespace ProceduralSound
