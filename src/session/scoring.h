#pragma once

#include "platform/math.h"

// Adds `factor` units of score (ten points each, rounded half to even) to the
// session and shows them in a bubble at `position` in the colour of `colorID`
// (white outside 0..5). Returns the points.
int AwardScore(float factor, Vector3 position, int colorID);
