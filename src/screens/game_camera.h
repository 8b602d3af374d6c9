#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"

// The camera over the board: it rests above the board between levels, glides
// onto it when a level starts, framing the whole board in the board's area of
// the screen layout, and glides back off.
class GameCamera : public Component {
 public:
  static inline GameCamera* main = nullptr;
  // Where the camera waits away from the board.
  static constexpr Vector3 restingPosition{0, 10, -10};

  Ref<Camera> cam;  // on the same object
  bool playing = false;
  // The board it frames, in slots; the board builder gives it with ShowField.
  int fieldWidth = 0;
  int fieldHeight = 0;

  void Awake() override;
  void OnDestroy() override;

  // The half-height that frames the current board on the current screen.
  float GetTargetSize() const;
  // The half-height that frames a w x h board on a W x H pixel screen.
  static float GetTargetSize(int W, int H, int w, int h);
  // The camera position for play: the board in the board's area of the screen layout.
  Vector3 PlayPosition() const;
  void ShowField();
  // Frames a board of `width` x `height` slots and glides onto it.
  void ShowField(int width, int height);
  Routine ShowFieldRoutine();
  void HideField();
  Routine HideFieldRoutine();
  // Reframes the board for the current screen size, without a glide.
  void OnScreenResize();
  // The camera's half-height, in world units.
  float size() const { return cam ? cam->orthographicSize : 0; }

 private:
  // One step of the glide's ease-in, ease-out progress.
  static float Advance(float t);
  void ApplySize(float s);
  void StopGlide();

  RoutineHandle glide_;
  Event<>::Subscription onResize_;
};
