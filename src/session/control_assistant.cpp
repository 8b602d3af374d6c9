/*
 * Reads the pointer once a frame and turns a press followed by a long enough drag into a swap
 * request. Update stores the pressed cell and screen point through Press, then hands the pointer's
 * position to Drag while it stays down. Drag compares the drag's direction with the straight sides
 * and calls the shared `swap` handler. `pressedSlot` carries the gesture from frame to frame and
 * is cleared once a drag is handled, so one press is answered once.
 */
#include "session/control_assistant.h"

#include <cmath>

#include "board/slot.h"
#include "board/util.h"
#include "chips/chip.h"
#include "platform/camera.h"
#include "platform/collider_2d.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics_2d.h"
#include "platform/screen.h"
#include "platform/time.h"

ControlAssistant::SwapHandler ControlAssistant::swap = ControlAssistant::NormalSwap;

void ControlAssistant::NormalSwap(Chip* chip, Side side) {
  Chip::Swap(chip, side);
}

void ControlAssistant::Awake() {
  main = this;
  // A player thinking over a move must not see the screen dim.
  Screen::SetKeepAwake(true);
}

void ControlAssistant::OnDestroy() {
  // Another instance may have taken `main` since, and its entry must stay.
  if (main == this) main = nullptr;
}

std::optional<Vector2> ControlAssistant::PointerPosition() const {
  if (!isMobilePlatform) return Input::mousePosition();
  if (Input::touchCount() < 1) return std::nullopt;
  return Input::GetTouch(0).position;
}

Collider2D* ControlAssistant::ColliderAt(Vector2 screenPoint) const {
  const Camera* camera = controlCamera.get();
  if (!camera) return nullptr;
  const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  return Physics2D::OverlapPoint(world.xy());
}

Slot* ControlAssistant::GetSlotFromTouch() const {
  const std::optional<Vector2> at = PointerPosition();
  Collider2D* collider = at ? ColliderAt(*at) : nullptr;
  return collider ? collider->GetComponent<Slot>() : nullptr;
}

void ControlAssistant::Update() {
  if (Time::timeScale() == 0) return;
  const bool pressed =
      isMobilePlatform ? Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began
                       : Input::GetMouseButtonDown(0);
  const std::optional<Vector2> at = PointerPosition();
  if (pressed && at) {
    // A press that lands off the board forgets an earlier press, so a later drag that
    // starts there cannot swap the chip pressed before.
    pressedSlot = nullptr;
    if (Input::IsPointerOverUI()) return;
    Press(*at);
    if (!pressedSlot) return;
  }
  const bool held = isMobilePlatform ? Input::touchCount() > 0 : Input::GetMouseButton(0);
  if (held && at && pressedSlot) Drag(*at);
}

void ControlAssistant::Press(Vector2 at) {
  Collider2D* collider = ColliderAt(at);
  hit = collider;
  if (!collider) return;
  pressedSlot = collider->GetComponent<Slot>();
  pressPoint = at;
}

void ControlAssistant::Drag(Vector2 at) {
  const Vector2 d = at - pressPoint;
  // On a screen 1000 pixels high the drag must exceed 50 pixels. This also keeps the length above
  // zero for the division below.
  if (d.magnitude() <= 0.05f * static_cast<float>(Screen::height())) return;
  for (Side side : Util::straightSides) {
    const Vector2 offset{static_cast<float>(Util::SideOffsetX(side)),
                         static_cast<float>(Util::SideOffsetY(side))};
    const float cosine = (d.x * offset.x + d.y * offset.y) / d.magnitude();
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. A drag of
    // (60, 30) against the offset (1, 0) has cosine 0.894, about 27 degrees, and is accepted;
    // against (0, 1) it is about 63 degrees and is not.
    const float degrees = std::acos(Mathf::Clamp(cosine, -1, 1)) * Mathf::Rad2Deg;
    Slot* slot = pressedSlot.get();
    Chip* chip = slot ? slot->GetChip() : nullptr;
    // A hair of tolerance: a drag exactly on a diagonal asks for both sides.
    if (degrees <= 45.0001f && chip && swap) swap(chip, side);
  }
  // Cleared even when no chip was there to swap; otherwise the same drag would be answered again
  // every frame.
  pressedSlot = nullptr;
}
