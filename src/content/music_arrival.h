#pragma once

#include "platform/component.h"

// Adds the music loops to the audio manager once the first frame is on
// screen, so the long synthesis of the music does not hold back the first
// picture. Music asked for before then starts as soon as the loops exist.
class MusicArrival : public Component {
 public:
  void Start() override;

 private:
  Routine Arrive();
};
