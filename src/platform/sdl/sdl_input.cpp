/*
 * Sorts SDL events by type and feeds them to an input collector, which gathers them until
 * TakeSnapshot hands them over. Positions depend on the sizes last given to SetScreen, so a resize
 * must reach it before later events are handled. The touch mode decides which of the two reports
 * of a finger, touch or imitated mouse, gets through.
 */
#include "platform/sdl/sdl_input.h"

#include <optional>

namespace {

// The game's mouse buttons: 0 primary, 1 secondary, 2 middle.
std::optional<int> GameButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return std::nullopt;
  }
}

std::optional<KeyCode> GameKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_b:
      return KeyCode::B;
    case SDLK_n:
      return KeyCode::N;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Sizes of zero or less fall back to 1 pixel or a scale of 1, so nothing divides by zero. With
// 1080 pixels across a 540 wide window scaleX_ is 2, and pointer x 10 becomes 21.
void SdlInput::SetScreen(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
  pixelWidth_ = pixelWidth > 0 ? pixelWidth : 1;
  pixelHeight_ = pixelHeight > 0 ? pixelHeight : 1;
  scaleX_ = windowWidth > 0 ? static_cast<float>(pixelWidth_) / windowWidth : 1.f;
  scaleY_ = windowHeight > 0 ? static_cast<float>(pixelHeight_) / windowHeight : 1.f;
}

Vector2 SdlInput::FromWindow(float x, float y) const {
  // The centre of the pixel the pointer is on, y counted from the bottom.
  return {(x + 0.5f) * scaleX_, pixelHeight_ - (y + 0.5f) * scaleY_};
}

// SDL gives fingers as fractions from the top left: y 0.25 on a height of 960 becomes 720.
Vector2 SdlInput::FromNormalized(float x, float y) const {
  return {x * pixelWidth_, pixelHeight_ - y * pixelHeight_};
}

// A release counts only while the button is held, since ReleaseAll may have let go of it before
// SDL reports it up.
void SdlInput::Button(int button, bool down) {
  if (down)
    input_.PressMouse(button);
  else if (input_.mouseHeld(button))
    input_.ReleaseMouse(button);
}

void SdlInput::Handle(const SDL_Event& event) {
  const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                         : event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP
                             ? event.button.which == SDL_TOUCH_MOUSEID
                             : false;
  if (fromTouch && mode_ == TouchMode::AsTouches) return;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      input_.MoveMouse(
          FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Moved first, so the press or release happens where the event did.
      input_.MoveMouse(
          FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      if (auto b = GameButton(event.button.button)) Button(*b, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      input_.ScrollWheel(event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      auto key = GameKey(event.key.keysym.sym);
      if (!key || event.key.repeat) break;
      if (event.type == SDL_KEYDOWN)
        input_.PressKey(*key);
      else if (input_.keyHeld(*key))
        input_.ReleaseKey(*key);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (mode_ == TouchMode::AsMouse) break;
      const Vector2 at = FromNormalized(event.tfinger.x, event.tfinger.y);
      const SDL_FingerID finger = event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN) {
        input_.BeginTouch(finger, nextFingerId_++, at);
      } else {
        // A lifted finger is moved before it ends, so its last position counts.
        input_.MoveTouch(finger, at);
        if (event.type == SDL_FINGERUP) input_.EndTouch(finger);
      }
      break;
    }
    default:
      break;
  }
}

InputSnapshot SdlInput::TakeSnapshot() {
  InputSnapshot snapshot = input_.TakeSnapshot();
  // While a finger stays down numbers keep rising, so a new touch cannot share its number.
  if (!input_.hasTouches()) nextFingerId_ = 0;
  return snapshot;
}

void SdlInput::ReleaseAll() {
  input_.ReleaseAll();
}
