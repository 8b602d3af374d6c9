#pragma once

#include "platform/component.h"

// Makes its object sway, pulse, bob or spin with sine waves on real time, so
// artwork moves without clips and keeps moving while the game is paused.
// Amplitudes are in local units, frequencies in radians per second.
class LinearAnimatior : public Component {
 public:
  bool rotZ = false;
  float rotZampl = 0, rotZfreq = 0, rotZphase = 0;
  float rotZvelocity = 0;  // degrees per second of steady spin
  float rotZoffset = 1;    // base angle

  bool sizeX = false;
  float sizeXampl = 0, sizeXfreq = 0;
  float sizeXoffset = 1;  // base scale x

  bool sizeY = false;
  float sizeYampl = 0, sizeYfreq = 0;
  float sizeYoffset = 1;  // base scale y

  bool posX = false;
  float posXampl = 0, posXfreq = 0;
  float posXvelocity = 0;  // kept for the artwork; has no effect
  float posXoffset = 1;    // base position x

  bool posY = false;
  float posYampl = 0, posYfreq = 0;
  float posYvelocity = 0;  // kept for the artwork; has no effect
  float posYoffset = 1;    // base position y

  // Takes the object's current rotation, scale and position as the bases.
  void Recalculate();

  void Awake() override { Recalculate(); }
  void Update() override;
};
