/*
 * Rewrites the chosen parts of the transform each frame as a stored base plus a sine wave, so the
 * swings do not accumulate.
 */
#include "screens/linear_animatior.h"

#include <cmath>

#include "platform/time.h"

void LinearAnimatior::Recalculate() {
  const Transform& t = transform();
  sizeXoffset = t.localScale.x;
  sizeYoffset = t.localScale.y;
  rotZoffset = t.localRotation;
  posXoffset = t.localPosition.x;
  posYoffset = t.localPosition.y;
}

void LinearAnimatior::Update() {
  const float t = Time::realtimeSinceStartup();
  Transform& node = transform();
  // The phase is added to the time, so it counts in seconds. With frequency 2, amplitude 10 and no
  // phase or velocity, the first peak, base + 10, comes at t = 0.785.
  if (rotZ)
    node.localRotation =
        rotZoffset + std::sin(rotZfreq * (rotZphase + t)) * rotZampl + rotZvelocity * t;
  if (sizeX) node.localScale.x = sizeXoffset + std::sin(sizeXfreq * t) * sizeXampl;
  if (sizeY) node.localScale.y = sizeYoffset + std::sin(sizeYfreq * t) * sizeYampl;
  if (posX) node.localPosition.x = posXoffset + std::sin(posXfreq * t) * posXampl;
  if (posY) node.localPosition.y = posYoffset + std::sin(posYfreq * t) * posYampl;
}
