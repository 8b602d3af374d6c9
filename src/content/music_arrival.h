#pragma once

#include "platform/component.h"

// Makes the music loops a piece each frame once the first frame is on screen,
// and then adds them to the audio manager, so their long synthesis neither
// holds back the first picture nor stalls a later frame. Music asked for
// before then starts as soon as the loops exist.
class MusicArrival : public Component {
 public:
  void Start() override;

 private:
  Routine Arrive();
};
