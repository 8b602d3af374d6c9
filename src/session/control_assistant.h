#pragma once

#include <functional>
#include <optional>

#include "core/side.h"
#include "platform/component.h"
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

  using SwapHandler = std::function<void(Chip*, Side)>;
  // What a recognised drag calls: the chip's own swap, unless a booster has taken the
  // gesture over for a while.
  static SwapHandler swap;
  // The chip's own swap, what `swap` answers with normally.
  static void NormalSwap(Chip* chip, Side side);

  // Hands the swap gesture to `handler` for as long as it lives, then back to the chip's
  // own swap, however it goes (a booster page closed half-way gives the gesture back).
  class SwapRedirect {
   public:
    explicit SwapRedirect(SwapHandler handler) { swap = std::move(handler); }
    SwapRedirect(const SwapRedirect&) = delete;
    SwapRedirect& operator=(const SwapRedirect&) = delete;
    ~SwapRedirect() { swap = NormalSwap; }
  };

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
};
