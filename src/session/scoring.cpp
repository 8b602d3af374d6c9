#include "session/scoring.h"

#include <cmath>

#include "session/score_bubble.h"
#include "session/session_assistant.h"

int AwardScore(float factor, Vector3 position, int colorID) {
  // The default rounding mode takes a half to the even neighbour.
  const float scaled = static_cast<float>(SessionAssistant::scoreC) * factor;
  const int points = static_cast<int>(std::nearbyint(scaled));
  if (SessionAssistant::main) SessionAssistant::main->score += points;
  ScoreBubble::Bubbling(points, position, colorID);
  return points;
}
