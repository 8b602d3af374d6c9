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

Vector2 SdlInput::FromNormalized(float x, float y) const {
  return {x * pixelWidth_, pixelHeight_ - y * pixelHeight_};
}

void SdlInput::Button(int button, bool down) {
  if (down) {
    next_.mouseDown[button] = true;
    mouseHeld_[button] = true;
  } else if (mouseHeld_[button]) {
    next_.mouseUp[button] = true;
    mouseHeld_[button] = false;
  }
}

void SdlInput::Handle(const SDL_Event& event) {
  const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                         : event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP
                             ? event.button.which == SDL_TOUCH_MOUSEID
                             : false;
  if (fromTouch && mode_ == TouchMode::AsTouches) return;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      next_.mousePosition =
          FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      next_.mousePosition =
          FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (auto b = GameButton(event.button.button)) Button(*b, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      next_.mouseWheel += event.wheel.preciseY;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      auto key = GameKey(event.key.keysym.sym);
      if (!key || event.key.repeat) break;
      const size_t k = static_cast<size_t>(*key);
      if (event.type == SDL_KEYDOWN) {
        next_.keyDown[k] = true;
        keyHeld_[k] = true;
      } else if (keyHeld_[k]) {
        next_.keyUp[k] = true;
        keyHeld_[k] = false;
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (mode_ == TouchMode::AsMouse) break;
      const Vector2 at = FromNormalized(event.tfinger.x, event.tfinger.y);
      auto it = fingers_.find(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        Finger finger;
        finger.touch.fingerId = nextFingerId_++;
        finger.touch.position = at;
        fingers_[event.tfinger.fingerId] = finger;
      } else if (it != fingers_.end()) {
        Touch& t = it->second.touch;
        t.deltaPosition = t.deltaPosition + (at - t.position);
        t.position = at;
        it->second.moved = true;
        if (event.type == SDL_FINGERUP) it->second.ended = true;
      }
      break;
    }
    default:
      break;
  }
}

InputSnapshot SdlInput::TakeSnapshot() {
  InputSnapshot snapshot = next_;
  snapshot.mouseHeld = mouseHeld_;
  snapshot.keyHeld = keyHeld_;
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    Finger& f = it->second;
    f.touch.phase = f.canceled ? TouchPhase::Canceled
                    : f.ended  ? TouchPhase::Ended
                    : f.fresh  ? TouchPhase::Began
                    : f.moved  ? TouchPhase::Moved
                               : TouchPhase::Stationary;
    snapshot.touches.push_back(f.touch);
    f.fresh = false;
    f.moved = false;
    f.touch.deltaPosition = {};
    it = f.ended ? fingers_.erase(it) : std::next(it);
  }
  if (fingers_.empty()) nextFingerId_ = 0;
  next_ = InputSnapshot{};
  next_.mousePosition = snapshot.mousePosition;
  return snapshot;
}

void SdlInput::ReleaseAll() {
  for (size_t b = 0; b < mouseHeld_.size(); ++b) Button(static_cast<int>(b), false);
  for (size_t k = 0; k < keyHeld_.size(); ++k)
    if (keyHeld_[k]) {
      next_.keyUp[k] = true;
      keyHeld_[k] = false;
    }
  for (auto& [id, finger] : fingers_) {
    finger.ended = true;
    finger.canceled = true;
  }
}
