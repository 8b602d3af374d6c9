#pragma once

#include "platform/component.h"

// A marker that lets game time run while it is enabled: the page system runs
// game time only while at least one marker is enabled.
class GamePauseObject : public Component {
 public:
  // Number of enabled markers.
  static inline int activeObjectsCount = 0;

  bool status() const { return _status; }
  // Moves `activeObjectsCount` by one when the flag changes.
  void SetStatus(bool status);

  void OnEnable() override { SetStatus(true); }
  void OnDisable() override { SetStatus(false); }

 private:
  bool _status = false;
};
