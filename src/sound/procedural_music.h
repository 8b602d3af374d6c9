#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sound/sound_wave.h"

// The two music loops, synthesized from chords, a tune and soft drums. Each
// loops without a seam: what rings past the end is folded into the start.
namespace ProceduralMusic {

// The level map's tune.
inline constexpr std::string_view kMapTheme = "MapTheme";
// The tune that plays during a level.
inline constexpr std::string_view kLevelTheme = "LevelTheme";

// Both track names.
std::vector<std::string> AllTrackNames();
// A whole loop of the named track; an empty wave for an unknown name.
SoundWave MakeTrack(std::string_view name);

}  // namespace ProceduralMusic
