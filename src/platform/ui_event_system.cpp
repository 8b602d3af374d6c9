/*
 * Turns a frame's mouse and touch state into calls on interface controls, in two steps. Process
 * first finds what each pointer hits and queues events, then Dispatch plays them in order. Between
 * frames, pointers_ remembers which control each pointer pressed. Drags and releases go to that
 * control, wherever the pointer is now; the hit of a release only tells whether it ended over the
 * same control.
 */
#include "platform/ui_event_system.h"

#include <algorithm>
#include <climits>

#include "platform/game_object.h"
#include "platform/render_registry.h"
#include "platform/ui_layout.h"
#include "platform/ui_selectable.h"

namespace {
constexpr int kMouse = INT_MIN;  // touches use their finger ids

bool MouseUsed(const InputSnapshot& input) {
  for (size_t b = 0; b < input.mouseDown.size(); ++b)
    if (input.mouseDown[b] || input.mouseHeld[b] || input.mouseUp[b]) return true;
  return input.mouseWheel != 0;
}
}  // namespace

void UIEventSystem::Process(InputSnapshot& input, RenderRegistry& registry, UILayout& layout) {
  if (MouseUsed(input) || input.mousePosition != lastMouse_) mouseSeen_ = true;
  lastMouse_ = input.mousePosition;
  input.pointerOverUI = false;
  // A remaining pointer keeps this from returning early even without touches, so that a vanished
  // finger still reaches the clean-up at the end.
  if (!mouseSeen_ && input.touches.empty() && pointers_.empty()) return;

  // Every hit is found on the interface as it was at the start of the frame;
  // handlers run afterwards, so one that changes the interface cannot disturb the rest.
  layout.Build(registry);
  events_.clear();
  if (mouseSeen_) {
    GameObject* hit = layout.Raycast(input.mousePosition);
    input.pointerOverUI = hit != nullptr;
    if (input.mouseDown[0]) Queue(kMouse, Action::Down, input.mousePosition, hit);
    // A button can be both down and held in the frame of its press; that frame counts as a press
    // only.
    if (input.mouseHeld[0] && !input.mouseDown[0])
      Queue(kMouse, Action::Drag, input.mousePosition, hit);
    // Queued after the press, so a button pressed and released within one frame still completes a
    // click.
    if (input.mouseUp[0]) Queue(kMouse, Action::Up, input.mousePosition, hit);
  }
  for (size_t i = 0; i < input.touches.size(); ++i) {
    const Touch& touch = input.touches[i];
    GameObject* hit = layout.Raycast(touch.position);
    if (i == 0 && hit) input.pointerOverUI = true;
    switch (touch.phase) {
      case TouchPhase::Began:
        Queue(touch.fingerId, Action::Down, touch.position, hit);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        Queue(touch.fingerId, Action::Drag, touch.position, hit);
        break;
      case TouchPhase::Ended:
        // Nothing has been dispatched yet, so Find knows only pointers from earlier frames. A
        // finger first reported as ended gets a Down before its Up; without it Dispatch would find
        // no pointer and drop the release.
        if (!Find(touch.fingerId)) Queue(touch.fingerId, Action::Down, touch.position, hit);
        Queue(touch.fingerId, Action::Up, touch.position, hit);
        break;
      case TouchPhase::Canceled:
        Queue(touch.fingerId, Action::Cancel, touch.position, hit);
        break;
    }
  }
  for (const Event& event : events_) Dispatch(event);

  // A finger the backend no longer reports has gone without an end.
  std::erase_if(pointers_, [&](const Pointer& p) {
    // The mouse is not among the touches, so without this exception its press would be forgotten
    // after every frame and no drag could go on.
    return p.id != kMouse && std::none_of(input.touches.begin(), input.touches.end(),
                                          [&](const Touch& t) { return t.fingerId == p.id; });
  });
}

void UIEventSystem::Queue(int id, Action action, Vector2 position, GameObject* hit) {
  events_.push_back({id, action, position, Ref<GameObject>(hit)});
}

UIEventSystem::Pointer* UIEventSystem::Find(int id) {
  for (Pointer& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

void UIEventSystem::Dispatch(const Event& event) {
  Pointer* pointer = Find(event.pointer);
  switch (event.action) {
    case Action::Down: {
      if (!pointer) {
        pointers_.push_back({event.pointer, nullptr});
        pointer = &pointers_.back();
      }
      UISelectable* control = ControlOf(event.hit.get());
      // A press on nothing, or on a control that is not interactable, is remembered as nullptr, so
      // the rest of that press does nothing even if the control becomes interactable meanwhile.
      pointer->pressed = control && control->IsInteractable() ? control : nullptr;
      if (UISelectable* pressed = pointer->pressed.get()) pressed->OnPointerDown(event.position);
      break;
    }
    case Action::Drag:
      if (pointer)
        if (UISelectable* pressed = pointer->pressed.get()) pressed->OnPointerDrag(event.position);
      break;
    case Action::Up:
    case Action::Cancel: {
      if (!pointer) break;
      // Copied out because the erase below leaves `pointer` invalid. The entry is gone before the
      // control's handler runs, and a cancel ends here without calling the control.
      Ref<UISelectable> pressed = pointer->pressed;
      std::erase_if(pointers_, [&](const Pointer& p) { return p.id == event.pointer; });
      if (event.action == Action::Up && pressed)
        pressed->OnPointerUp(event.position, ControlOf(event.hit.get()) == pressed.get());
      break;
    }
  }
}

UISelectable* UIEventSystem::ControlOf(GameObject* hit) {
  // A disabled control is passed over and the climb goes on. An enabled one that is not
  // interactable ends it, so a press there does not fall through to a control further up.
  for (GameObject* o = hit; o; o = o->parent())
    for (const auto& c : o->components())
      if ((c->uiKind() & kUISelectable) && !c->destroyRequested() && c->enabled())
        return static_cast<UISelectable*>(c.get());
  return nullptr;
}

GameObject* UIEventSystem::RaycastAt(Vector2 screenPoint) {
  RenderRegistry* registry = RenderRegistry::Current();
  if (!registry) return nullptr;
  // Uses a layout of its own, so asking in mid-frame leaves the one given to Process untouched.
  UILayout layout;
  layout.Build(*registry);
  return layout.Raycast(screenPoint);
}
