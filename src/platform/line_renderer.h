#pragma once

#include <vector>

#include "platform/renderer.h"
#include "platform/tintable.h"

// A polyline through `positions`, in world space or in its object's local
// space. Widths are in world units and blend from the first point to the last,
// like the colours.
class LineRenderer : public Renderer, public Tintable {
 public:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows with points at the origin or drops the last points.
  void SetPositionCount(int count);
  // Sets one point; an index outside the line does nothing.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;

  // The colour of the whole line: reads the first point's, sets both ends.
  Color color() const override { return startColor; }
  void SetColor(Color color) override { startColor = endColor = color; }
  void AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const override;
};
