#pragma once

#include <optional>

#include "core/side.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"

class Camera;
class Chip;
class Collider2D;
class Slot;

// Turns the player's drags on the board into swap requests: a press on a cell
// followed by a drag of more than 5 % of the screen height towards one of the
// four straight neighbours.
class ControlAssistant : public Component {
 public:
  static inline ControlAssistant* main = nullptr;
  // What a recognised drag calls; the chip's swap is added when the assistant is created.
  static inline Event<Chip*, Side> swap;

  // The collider found by the last press.
  Ref<Collider2D> hit;
  // The camera that shows the board.
  Ref<Camera> controlCamera;
  // The cell pressed and not yet dragged from.
  Ref<Slot> pressedSlot;
  // Where the press was, in screen pixels.
  Vector2 pressPoint;
  // Reads touches when true, the mouse otherwise.
  bool isMobilePlatform = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // The cell under the pointer (the first touch on a touch platform), or nullptr.
  Slot* GetSlotFromTouch() const;

 private:
  // The pointer's screen position while the first touch or the mouse is there.
  std::optional<Vector2> PointerPosition() const;
  Collider2D* ColliderAt(Vector2 screenPoint) const;
  void Press(Vector2 at);
  void Drag(Vector2 at);

  Event<Chip*, Side>::Subscription chipSwap_;
};
