/*
 * Glides the camera between its resting place and the board, and frames the board to suit the
 * screen. Board size and screen pixels go through ScreenLayout, which yields the half-height and
 * the offset. Both glides are routines that share `playing` and `glide_`: the flag turns away a
 * repeated request, and a resize during play jumps to the final pose.
 */
#include "screens/game_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "screens/screen_layout.h"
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
  return ScreenLayout::For(W, H).FrameBoard(w, h).halfHeight;
}

float GameCamera::GetTargetSize() const {
  const Engine& engine = gameObject()->scene().engine();
  return GetTargetSize(engine.screenWidth, engine.screenHeight, fieldWidth, fieldHeight);
}

Vector3 GameCamera::PlayPosition() const {
  const Engine& engine = gameObject()->scene().engine();
  const ScreenLayout::Framing f = ScreenLayout::For(engine.screenWidth, engine.screenHeight)
                                      .FrameBoard(fieldWidth, fieldHeight);
  return {f.offsetX, f.offsetY, restingPosition.z};
}

float GameCamera::Advance(float t) {
  // Progress is quickest halfway: 3.3 per second at t = 0.5 against 0.3 at either end. Without the
  // 0.05 the step at t = 0 would be zero and the glide would never start.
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
  const Vector3 target = PlayPosition();
  // The zoom is set at once; only the position glides.
  ApplySize(s);
  const Vector3 start = restingPosition;
  while (t < 1) {
    t = Advance(t);
    // The last step can carry t past 1, so it is capped to land exactly on the target.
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
  // Starts from wherever the camera is, since a show glide may have been cut short.
  const Vector3 start = transform().position();
  while (t < 1) {
    t = Advance(t);
    transform().SetPosition(Vector3::Lerp(start, restingPosition, std::min(t, 1.f)));
    co_await NextFrame{};
  }
}

void GameCamera::OnScreenResize() {
  if (!playing) return;
  // A glide still running lands where the new screen wants the board.
  StopGlide();
  ApplySize(GetTargetSize());
  transform().SetPosition(PlayPosition());
}
