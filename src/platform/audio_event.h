#pragma once

#include <string>

// One audio command of this frame for the backend to carry out.
// (Filled in by the audio module.)
struct AudioEvent {
  enum class Kind { Play, Stop, OneShot, Volume };
  Kind kind = Kind::Play;
};
