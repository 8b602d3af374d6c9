#include "screens/game_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "screens/ui_assistant.h"

void GameCamera::Awake() {
  main = this;
  cam = GetComponent<Camera>();
  transform().SetPosition(restingPosition);
  onResize_ = UIAssistant::onScreenResize.Add([this] { OnScreenResize(); });
  OnScreenResize();
}

void GameCamera::OnDestroy() {
  if (main == this) main = nullptr;
}

float GameCamera::GetTargetSize(int W, int H, int w, int h) {
  const float ratio = static_cast<float>(H) / static_cast<float>(W);
  if (W > H) return std::max(static_cast<float>(w) * 0.6f * ratio, static_cast<float>(h) * 0.37f);
  return std::max(static_cast<float>(w) * 0.37f * ratio, static_cast<float>(h) * 0.48f);
}

float GameCamera::GetTargetSize() const {
  const Engine& engine = gameObject()->scene().engine();
  return GetTargetSize(engine.screenWidth, engine.screenHeight, fieldWidth, fieldHeight);
}

Vector3 GameCamera::PlayPosition(float s) const {
  const Engine& engine = gameObject()->scene().engine();
  const float aspect =
      static_cast<float>(engine.screenWidth) / static_cast<float>(engine.screenHeight);
  return {playingPosition.x * s * aspect, playingPosition.y * s, playingPosition.z};
}

float GameCamera::Advance(float t) {
  return t + (0.5f - std::fabs(0.5f - t) + 0.05f) * Time::unscaledDeltaTime() * 6;
}

void GameCamera::ApplySize(float s) {
  if (cam) cam->orthographicSize = s;
}

void GameCamera::StopGlide() {
  // A new glide takes over from one still running the other way.
  StopRoutine(glide_);
}

void GameCamera::ShowField(int width, int height) {
  fieldWidth = width;
  fieldHeight = height;
  ShowField();
}

void GameCamera::ShowField() {
  glide_ = StartRoutine(ShowFieldRoutine());
}

Routine GameCamera::ShowFieldRoutine() {
  if (playing) co_return;
  playing = true;
  StopGlide();
  float t = 0;
  const float s = GetTargetSize();
  const Vector3 target = PlayPosition(s);
  ApplySize(s);
  const Vector3 start = restingPosition;
  while (t < 1) {
    t = Advance(t);
    transform().SetPosition(Vector3::Lerp(start, target, std::min(t, 1.f)));
    co_await NextFrame{};
  }
}

void GameCamera::HideField() {
  glide_ = StartRoutine(HideFieldRoutine());
}

Routine GameCamera::HideFieldRoutine() {
  if (!playing) co_return;
  playing = false;
  StopGlide();
  float t = 0;
  const Vector3 start = transform().position();
  while (t < 1) {
    t = Advance(t);
    transform().SetPosition(Vector3::Lerp(start, restingPosition, std::min(t, 1.f)));
    co_await NextFrame{};
  }
}

void GameCamera::OnScreenResize() {
  const Engine& engine = gameObject()->scene().engine();
  playingPosition = engine.screenWidth > engine.screenHeight ? Vector3{-0.375f, 0, -10}
                                                             : Vector3{0, -0.034f, -10};
  if (!playing) return;
  const float s = GetTargetSize();
  ApplySize(s);
  transform().SetPosition(PlayPosition(s));
}
