/*
 * Turns the stored points into one Line draw item in screen pixels, measuring their bounding box
 * on the way so that a line outside the view can be withdrawn. The index checks in the accessors
 * turn a bad index into no change or the origin.
 */
#include "platform/line_renderer.h"

#include <algorithm>

#include "platform/game_object.h"

void LineRenderer::SetPositionCount(int count) {
  positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index >= 0 && index < positionCount()) positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[index] : Vector3{};
}

void LineRenderer::AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const {
  if (positions.size() < 2) return;
  Affine2 toScreen =
      useWorldSpace ? view.worldToScreen : view.worldToScreen * transform().LocalToWorld();
  // Built in place (its points reuse a kept line's room) and taken back when off screen.
  DrawItem& item = out.emplace_back();
  item.kind = DrawItem::Kind::Line;
  LineShape& line = item.EditLine();
  line.points.reserve(positions.size());
  // Starts inside out, so the first point sets both bounds.
  Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
  for (const Vector3& p : positions) {
    Vector2 s = toScreen.Apply(p.xy());
    low = {std::min(low.x, s.x), std::min(low.y, s.y)};
    high = {std::max(high.x, s.x), std::max(high.y, s.y)};
    line.points.push_back(s);
  }
  line.width = startWidth * view.pixelsPerUnit;
  line.endWidth = endWidth * view.pixelsPerUnit;
  // The box covers only the points; the stroke reaches half its width beyond them, which the wider
  // full width more than covers.
  float margin = std::max(line.width, line.endWidth);
  Vector2 half = (high - low) * 0.5f;
  // Tests a circle around the box: 30 by 40 pixels gives a radius of 25 plus the margin.
  if (!view.Touches(low + half, half.magnitude() + margin)) {
    out.pop_back();
    return;
  }
  item.color = startColor;
  line.endColor = endColor;
}
