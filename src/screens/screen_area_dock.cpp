#include "screens/screen_area_dock.h"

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
  rect->anchorMin = {area.x / W, area.y / H};
  rect->anchorMax = {area.xMax() / W, area.yMax() / H};
  rect->anchoredPosition = {0, 0};
  rect->sizeDelta = {0, 0};
}
