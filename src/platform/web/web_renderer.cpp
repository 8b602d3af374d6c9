/*
 * Turns a list of draw items into calls on the page's SugarWeb object. Draw stores the canvas
 * height, begins the frame, clears and then passes the items in list order to the inherited Paint,
 * so later items land on top of earlier ones. Rectangles and sprites share Quad, which sends a
 * matrix from Place. Lines send ready corner points, and texts a matrix plus layout values. Each
 * of these flips y with the stored height, so height_ must be set before any item is painted.
 */
#include "platform/web/web_renderer.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cmath>

#include "platform/line_pieces.h"
#include "platform/log.h"

// clang-format off
EM_JS(void, sugar_begin_frame, (), { SugarWeb.beginFrame(); });
EM_JS(void, sugar_clear, (float r, float g, float b), { SugarWeb.clear(r, g, b); });
// `pixels` reaches the JavaScript side as an address in WebAssembly memory, not as an array.
EM_JS(void, sugar_upload, (int id, const uint8_t* pixels, int width, int height), {
  SugarWeb.upload(id, pixels, width, height);
});
EM_JS(void, sugar_quad, (int id, float a, float b, float c, float d, float e, float f, float w,
                         float h, float r, float g, float bl, float alpha), {
  SugarWeb.quad(id, a, b, c, d, e, f, w, h, r, g, bl, alpha);
});
EM_JS(void, sugar_polygon, (float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                            float y3, float r, float g, float b, float a), {
  SugarWeb.polygon(x0, y0, x1, y1, x2, y2, x3, y3, r, g, b, a);
});
EM_JS(void, sugar_text, (const char* text, float lineHeight, float wrap, int alignment,
                         float across, float up, float pivotX, float pivotY, float w, float h,
                         float a, float b, float c, float d, float e, float f, float r, float g,
                         float bl, float alpha), {
  SugarWeb.text(text, lineHeight, wrap, alignment, across, up, pivotX, pivotY, w, h, a, b, c, d,
                e, f, r, g, bl, alpha);
});
// clang-format on

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.f;

// Canvas transform: turned by `rotation` degrees counter-clockwise (y up) about
// `pivot`, then moved by `offset` (y up, in the turned frame) and mirrored.
struct CanvasTransform {
  // A local point (x, y), y down, lands at (a*x + c*y + e, b*x + d*y + f).
  float a, b, c, d, e, f;
};

// The sine signs suit y down: at 90 degrees a is 0 and b is -1, so local (1, 0) goes to (0, -1),
// which is up on the canvas. The flips scale only the first or second column and leave e and f
// alone, so an item mirrors about its offset point rather than about the pivot.
CanvasTransform Place(Vector2 pivot, float rotation, Vector2 offset, float height, bool flipX,
                      bool flipY) {
  const float cs = std::cos(rotation * kDegrees), sn = std::sin(rotation * kDegrees);
  const float fx = flipX ? -1.f : 1.f, fy = flipY ? -1.f : 1.f;
  // The offset with y down.
  const float ox = offset.x, oy = -offset.y;
  return {cs * fx,
          -sn * fx,
          sn * fy,
          cs * fy,
          pivot.x + cs * ox + sn * oy,
          height - pivot.y - sn * ox + cs * oy};
}

}  // namespace

int WebRenderer::PictureFor(std::string_view name) {
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  int id = -1;
  const SpritePicture picture = painter_ ? painter_(name, 0) : SpritePicture{};
  // A buffer shorter than four bytes per pixel counts as no picture, because the page would read
  // past its end. The cast makes the product size_t before it can overflow an int.
  if (!picture.empty() &&
      picture.rgba.size() >= static_cast<size_t>(picture.width) * picture.height * 4) {
    id = nextPicture_++;
    sugar_upload(id, picture.rgba.data(), picture.width, picture.height);
  } else {
    Log::Warning("no picture for the sprite \"" + std::string(name) + "\"");
  }
  // A failure is stored too, as -1, so a missing sprite is neither painted nor logged again on
  // later frames.
  pictures_.emplace(std::string(name), id);
  return id;
}

// With pivot (0, 0) and size 100 x 40 the centre lies (50, 20) from the pivot; with pivot (0.5,
// 0.5) the offset is zero.
void WebRenderer::Quad(const DrawItem& item, int picture) {
  // The picture fills the rectangle around its centre, so mirroring keeps it in place.
  const Vector2 centre{(0.5f - item.pivot.x) * item.size.x, (0.5f - item.pivot.y) * item.size.y};
  const CanvasTransform t =
      Place(item.position, item.rotation, centre, height_, item.flipX, item.flipY);
  sugar_quad(picture, t.a, t.b, t.c, t.d, t.e, t.f, item.size.x, item.size.y, item.color.r,
             item.color.g, item.color.b, item.color.a);
}

void WebRenderer::Line(const DrawItem& item) {
  for (const LinePiece& piece : LinePieces(item)) {
    // Canvas 2D fills a piece with one colour: the colour half-way along it.
    const Color c = Color::Lerp(piece.startColor, piece.endColor, 0.5f);
    const auto& q = piece.corners;
    // The corners are already canvas positions, so only y is flipped: on a canvas 600 high, y 100
    // becomes 500.
    sugar_polygon(q[0].x, height_ - q[0].y, q[1].x, height_ - q[1].y, q[2].x, height_ - q[2].y,
                  q[3].x, height_ - q[3].y, c.r, c.g, c.b, c.a);
  }
}

void WebRenderer::Text(const DrawItem& item) {
  const TextLabel& label = item.label();
  if (label.text.empty() || label.fontSize <= 0.5f) return;
  const CanvasTransform t = Place(item.position, item.rotation, {0, 0}, height_, false, false);
  // A wrap width of 0 stands for a label that does not wrap. The pivot and size travel separately
  // because Place was given no offset here.
  sugar_text(label.text.c_str(), label.fontSize, label.wrap ? item.size.x : 0.f,
             static_cast<int>(label.alignment), HorizontalPlace(label.anchor),
             VerticalPlace(label.anchor), item.pivot.x, item.pivot.y, item.size.x, item.size.y, t.a,
             t.b, t.c, t.d, t.e, t.f, item.color.r, item.color.g, item.color.b, item.color.a);
}

void WebRenderer::Draw(const std::vector<DrawItem>& items, int height) {
  height_ = static_cast<float>(height);
  sugar_begin_frame();
  // A camera's background clears the screen anyway.
  if (items.empty() || items.front().kind != DrawItem::Kind::Clear) sugar_clear(0, 0, 0);
  for (const DrawItem& item : items) Paint(item);
}

void WebRenderer::ClearTo(const DrawItem& item) {
  sugar_clear(item.color.r, item.color.g, item.color.b);
}

void WebRenderer::Rectangle(const DrawItem& item) {
  Quad(item, -1);
}

void WebRenderer::Picture(const DrawItem& item) {
  // The sign test matters: -1 is the id Rectangle passes for a plain fill, so a missing sprite
  // must not reach Quad.
  if (const int picture = PictureFor(item.sprite); picture >= 0) Quad(item, picture);
}
