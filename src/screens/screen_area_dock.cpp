/*
 * Converts a pixel area of the screen layout into anchor fractions, either stretching the box over
 * it or placing the box at a fixed design size.
 */
#include "screens/screen_area_dock.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"
#include "screens/ui_assistant.h"

void ScreenAreaDock::Awake() {
  onResize_ = UIAssistant::onScreenResize.Add([this] { Dock(); });
  Dock();
}

void ScreenAreaDock::Dock() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const int w = Screen::width(), h = Screen::height();
  if (w <= 0 || h <= 0) return;
  const Rect area = ScreenLayout::For(w, h).Of(this->area);
  const float W = static_cast<float>(w), H = static_cast<float>(h);
  rect->anchoredPosition = {0, 0};
  if (designSize.x <= 0 || designSize.y <= 0) {
    rect->anchorMin = {area.x / W, area.y / H};
    rect->anchorMax = {area.xMax() / W, area.yMax() / H};
    rect->sizeDelta = {0, 0};
    return;
  }
  const Vector2 point{(area.x + align.x * area.width) / W, (area.y + align.y * area.height) / H};
  rect->anchorMin = rect->anchorMax = point;
  // Pivot and anchor share `align`, so the box keeps to the same point of the area at any scale:
  // {0.5, 1} holds the two top edges together.
  rect->pivot = align;
  rect->sizeDelta = designSize;
  // The area in canvas units, for the scale that fits the design into it.
  float pixelsPerUnit = 1;
  // The walk goes on to the top, so the outermost canvas decides the scale.
  for (const GameObject* o = gameObject(); o; o = o->parent())
    if (const auto* canvas = o->GetComponent<Canvas>()) pixelsPerUnit = canvas->scaleFactor();
  // The 1 forbids enlarging. An area 300 pixels wide at 2 pixels per unit holds 150 units, so a
  // design 200 wide shrinks to 0.75 if the height allows.
  const float fit = std::min(
      {1.f, area.width / pixelsPerUnit / designSize.x, area.height / pixelsPerUnit / designSize.y});
  transform().localScale = {fit, fit, 1};
}
