#pragma once

#include "platform/component.h"
#include "platform/math.h"

// Lays the shown children of its object out in centred rows: a level's goal
// colours sit together whichever of the six they are, and close up as each
// colour is collected in full.
class GoalRowLayout : public Component {
 public:
  int perRow = 6;
  Vector2 spacing{150, 120};

  GoalRowLayout() = default;
  GoalRowLayout(int perRow, Vector2 spacing) : perRow(perRow), spacing(spacing) {}

  void Arrange();

  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }
};
