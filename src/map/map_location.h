#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

// One piece of the level map: a stretch of road with a row of slots for level
// buttons (the child "Buttons"), joined to the pieces below and above at its
// two connectors. It creates its neighbours as they come into view and goes
// once it is wholly off screen.
class MapLocation : public Component {
 public:
  Ref<GameObject> nextLocationConnector;      // top joint: where the next piece attaches
  Ref<GameObject> previousLocationConnector;  // bottom joint: where it meets the one below
  int number = 0;                             // index in LevelMap::locations
  Ref<MapLocation> nextLocation;
  Ref<MapLocation> previousLocation;
  std::string background;  // the board's background for the levels of this piece

  void Start() override;

  int GetLevelCount() const;
  // Gives the board this piece's background and has it reload.
  void ApplyBackground();
  // After every move of the view: creates the neighbours coming into view, or goes.
  void OnPositionChanged();

 private:
  void CreateButtons();
};
