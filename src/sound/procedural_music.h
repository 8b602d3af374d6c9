#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sound/sound_wave.h"
#include "sound/synth.h"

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

// One track synthesized a piece at a time, so a game can make its music
// between frames without a long stall; the loop is the same as MakeTrack's.
class TrackSynthesis {
 public:
  using Sound = std::variant<Synth::Note, Synth::Noise>;

  // Nothing to make for an unknown name: done at once, with an empty wave.
  explicit TrackSynthesis(std::string_view name);
  // Plays notes until about `samples` samples were written (at least one
  // note); true once every note has been played.
  bool Advance(long samples);
  bool done() const { return next_ >= score_.size(); }
  // The loop; call once, when done.
  SoundWave Finish();

 private:
  std::optional<Synth> synth_;
  std::vector<Sound> score_;
  size_t next_ = 0;
};

}  // namespace ProceduralMusic
