/*
 * Works out the scale from canvas units to pixels, and from it the root frame. RootFrame
 * multiplies by the scale in its matrix and divides the screen size by it.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/screen.h"

float Canvas::scaleFactor() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Keeps zero sizes out of the divisions and logarithms below.
  if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
  if (screenMatchMode == ScreenMatchMode::Expand)
    return std::min(w / referenceResolution.x, h / referenceResolution.y);
  // In log space opposite ratios cancel: twice the width and half the height give 1 and -1, so
  // match 0.5 yields scale 1.
  float byWidth = std::log2(w / referenceResolution.x);
  float byHeight = std::log2(h / referenceResolution.y);
  return std::exp2(Mathf::LerpUnclamped(byWidth, byHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

bool Canvas::isRootCanvas() const {
  for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (o->HasUIKind(kUICanvas)) return false;
  return true;
}

UIFrame Canvas::RootFrame() const {
  float s = scaleFactor();
  return {
      {s, 0, 0, s, 0, 0},
      {0, 0, static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s}};
}
