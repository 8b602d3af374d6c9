/*
 * Keeps one picture spread over the camera's view. Setting the static `background` changes nothing
 * by itself: LoadBackground hands it to the renderer on enabling and on a screen resize, while
 * LateUpdate fits position and scale each frame.
 */
#include "map/field_background.h"

#include <algorithm>

#include "platform/game_object.h"
#include "screens/ui_assistant.h"

void FieldBackground::Awake() {
  if (!image) image = GetComponent<SpriteRenderer>();
  onResize_ = UIAssistant::onScreenResize.Add([this] { LoadBackground(); });
}

void FieldBackground::OnDestroy() {
  onResize_.Reset();
}

void FieldBackground::LoadBackground() {
  SpriteRenderer* picture = image.get();
  if (!picture || background.empty()) return;
  picture->sprite = background;
  picture->SetEnabled(true);
}

void FieldBackground::LateUpdate() {
  // The picture covers the whole view as the camera glides and frames each board.
  Camera* camera = view.get();
  SpriteRenderer* picture = image.get();
  if (!camera || !picture) return;
  const Vector3 at = camera->transform().position();
  transform().SetPosition({at.x, at.y, 0});
  // The orthographic size is half the view's height.
  const float height = camera->orthographicSize * 2;
  const float width = height * camera->aspect();
  // Cover, keeping the picture's shape.
  const float scale = std::max(width / picture->size.x, height / picture->size.y);
  // A view of 20 by 10 and a picture of 10 by 10 give max(2, 1) = 2: the width fits and the height
  // spills over.
  transform().localScale = {scale, scale, 1};
}
