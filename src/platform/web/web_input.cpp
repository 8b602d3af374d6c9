/*
 * Feeds the page's touch, mouse, wheel and key events into input_. The callbacks recover the
 * WebInput from their data pointer and call its public methods, which turn page points into canvas
 * pixels and page keys and buttons into the game's own. TakeSnapshot then hands over what was
 * gathered. The callbacks hold the object's address from construction on, so it must stay in place
 * while they are registered.
 */
#include "platform/web/web_input.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <optional>

// clang-format off
EM_JS(float, sugar_scale_x, (), { return SugarWeb.scaleX(); });
EM_JS(float, sugar_scale_y, (), { return SugarWeb.scaleY(); });
EM_JS(int, sugar_canvas_height, (), { return SugarWeb.canvas.height; });
// clang-format on

namespace {

constexpr const char* kCanvas = "#canvas";

WebInput& Of(void* data) {
  return *static_cast<WebInput*>(data);
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
  // A cancelled touch also counts as an end, so a finger the browser takes away does not stay
  // held.
  const int phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? WebInput::kBegin
                    : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? WebInput::kMove
                                                         : WebInput::kEnd;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& t = event->touches[i];
    // The event also lists fingers that did not change: with two down and one moving, only the
    // moving one is passed on.
    if (t.isChanged) Of(data).Touch(phase, t.identifier, t.targetX, t.targetY);
  }
  // Handled here: the page neither scrolls nor makes mouse clicks of it.
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
  WebInput& input = Of(data);
  // The position goes first, so a press or release happens at its own point and not where the last
  // move left the pointer.
  input.MouseMove(event->targetX, event->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP)
    input.MouseButton(event->button, type == EMSCRIPTEN_EVENT_MOUSEDOWN);
  // Returning true suppresses the browser's default action. Moves and releases are heard on the
  // whole window, so they are left to the page as well.
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* data) {
  // Browsers count down the page as positive; the game counts up.
  const double lines = event->deltaMode == DOM_DELTA_PIXEL ? event->deltaY / 100.0 : event->deltaY;
  // In pixel mode 100 pixels count as one line, so a deltaY of 250 arrives as -2.5; other modes
  // pass their count unscaled.
  Of(data).Wheel(static_cast<float>(-lines));
  return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
  Of(data).Key(event->key, type == EMSCRIPTEN_EVENT_KEYDOWN, event->repeat);
  return EM_FALSE;
}

// The game's mouse buttons: 0 primary, 1 secondary, 2 middle; the page's
// are 0 primary, 1 middle, 2 secondary.
std::optional<int> GameButton(int button) {
  switch (button) {
    case 0:
      return 0;
    case 1:
      return 2;
    case 2:
      return 1;
    default:
      return std::nullopt;
  }
}

// The browser names the character typed, so Shift or Caps Lock turns "b" into "B". Mapping both to
// one code lets a release match its press even if Shift changed in between.
std::optional<KeyCode> GameKey(const char* key) {
  if (std::strcmp(key, "b") == 0 || std::strcmp(key, "B") == 0) return KeyCode::B;
  if (std::strcmp(key, "n") == 0 || std::strcmp(key, "N") == 0) return KeyCode::N;
  if (std::strcmp(key, "Escape") == 0 || std::strcmp(key, "GoBack") == 0) return KeyCode::Escape;
  return std::nullopt;
}

}  // namespace

WebInput::WebInput() {
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
  // A drag let go outside the canvas still ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, OnWheel);
  // Keys are heard on the window because a canvas receives key events only while it has the focus.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

WebInput::~WebInput() {
  // This removes every handler set through Emscripten's HTML5 API, not only those set above.
  emscripten_html5_remove_all_event_listeners();
}

Vector2 WebInput::FromPage(long x, long y) const {
  // The centre of the pixel the pointer is on, y counted from the bottom.
  const float sx = sugar_scale_x(), sy = sugar_scale_y();
  // With a scale of 2 and a canvas 1000 pixels high, page point (10, 20) becomes (21, 959).
  return {(static_cast<float>(x) + 0.5f) * sx,
          static_cast<float>(sugar_canvas_height()) - (static_cast<float>(y) + 0.5f) * sy};
}

Vector2 WebInput::ToPage(Vector2 pixel) const {
  // Undoes the scale and the flip but keeps the half pixel: (21, 959) gives (10.5, 20.5).
  return {pixel.x / sugar_scale_x(),
          (static_cast<float>(sugar_canvas_height()) - pixel.y) / sugar_scale_y()};
}

void WebInput::Touch(int phase, long identifier, long x, long y) {
  touchInput_ = true;
  const Vector2 at = FromPage(x, y);
  if (phase == kBegin) {
    // The browser's identifier serves to match later events to this touch; the game's finger id is
    // counted here, from 0 upwards.
    input_.BeginTouch(identifier, nextFingerId_++, at);
    return;
  }
  // An ending touch is moved first too, so it ends where the finger was lifted.
  input_.MoveTouch(identifier, at);
  if (phase == kEnd) input_.EndTouch(identifier);
}

void WebInput::MouseMove(long x, long y) {
  input_.MoveMouse(FromPage(x, y));
}

void WebInput::MouseButton(int button, bool down) {
  const std::optional<int> b = GameButton(button);
  if (!b) return;
  if (down) {
    // Only a press switches back from touch to mouse; moving the mouse does not.
    touchInput_ = false;
    input_.PressMouse(*b);
  } else if (input_.mouseHeld(*b)) {
    // Releases come from the whole window, so one may belong to a press made outside the canvas;
    // without a held button it is ignored.
    input_.ReleaseMouse(*b);
  }
}

void WebInput::Wheel(float delta) {
  input_.ScrollWheel(delta);
}

void WebInput::Key(const char* key, bool down, bool repeat) {
  const std::optional<KeyCode> code = GameKey(key);
  // Auto-repeat is dropped, so holding a key counts as one press.
  if (!code || repeat) return;
  if (down)
    input_.PressKey(*code);
  else if (input_.keyHeld(*code))
    input_.ReleaseKey(*code);
}

InputSnapshot WebInput::TakeSnapshot() {
  InputSnapshot snapshot = input_.TakeSnapshot();
  // Finger ids restart once no touch is left. Doing this here and not in Touch gives a finger that
  // lifts and another that lands before the same snapshot different ids, such as 0 and 1.
  if (!input_.hasTouches()) nextFingerId_ = 0;
  return snapshot;
}

void WebInput::ReleaseAll() {
  input_.ReleaseAll();
}
