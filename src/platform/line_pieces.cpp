/*
 * Walks the points twice: once for the total length, then to emit a quadrilateral per segment,
 * blending width and colour by the share of length covered.
 */
#include "platform/line_pieces.h"

std::vector<LinePiece> LinePieces(const DrawItem& item) {
  std::vector<LinePiece> pieces;
  const LineShape& line = item.line();
  const auto& p = line.points;
  if (p.size() < 2) return pieces;
  float total = 0;
  for (size_t i = 1; i < p.size(); ++i) total += Vector2::Distance(p[i - 1], p[i]);
  if (total <= 0) return pieces;
  float along = 0;
  for (size_t i = 1; i < p.size(); ++i) {
    const Vector2 a = p[i - 1], b = p[i];
    const float length = Vector2::Distance(a, b);
    // A repeated point has no direction, and dividing by its zero length would give NaN corners.
    if (length <= 0) continue;
    // Segments of 30 and 10 give 0 to 0.75, then 0.75 to 1.
    const float t0 = along / total, t1 = (along + length) / total;
    along += length;
    const Vector2 dir = (b - a) / length;
    const Vector2 normal{-dir.y, dir.x};
    const float w0 = Mathf::Lerp(line.width, line.endWidth, t0) * 0.5f;
    const float w1 = Mathf::Lerp(line.width, line.endWidth, t1) * 0.5f;
    pieces.push_back({{a - normal * w0, b - normal * w1, b + normal * w1, a + normal * w0},
                      Color::Lerp(item.color, line.endColor, t0),
                      Color::Lerp(item.color, line.endColor, t1)});
  }
  return pieces;
}
