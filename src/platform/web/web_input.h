#pragma once

#include "platform/input_collector.h"

// The page's touches, mouse, wheel and keys as the engine's per-frame input
// snapshot: positions in canvas pixels with y up. Each finger is a touch with
// its id and phases; touches never turn into mouse clicks as well.
class WebInput {
 public:
  // Listens on the page's canvas (and on the window for releases outside it).
  WebInput();
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // The snapshot of everything since the last one; starts the next frame.
  InputSnapshot TakeSnapshot();
  // Lets go of everything held, as when the page is hidden mid-drag.
  void ReleaseAll();
  // The player's last press came from a finger rather than a mouse.
  bool touchInput() const { return touchInput_; }
  // A canvas pixel (y up) as a point of the page in CSS pixels (y down).
  Vector2 ToPage(Vector2 pixel) const;

  // What the page's listeners hand on; positions in CSS pixels of the canvas.
  void Touch(int phase, long identifier, long x, long y);
  void MouseMove(long x, long y);
  void MouseButton(int button, bool down);
  void Wheel(float delta);
  void Key(const char* key, bool down, bool repeat);

  enum Phase { kBegin, kMove, kEnd };

 private:
  Vector2 FromPage(long x, long y) const;

  InputCollector input_;
  int nextFingerId_ = 0;  // the game numbers fingers from 0 again once none is down
  bool touchInput_ = false;
};
