#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/rect.h"
#include "platform/sprite_name.h"
#include "platform/text_anchor.h"
#include "platform/value_box.h"

// The points, widths and end colour of a Line item.
struct LineShape {
  std::vector<Vector2> points;  // pixels
  float width = 0;              // pixels, at the first point
  float endWidth = 0;           // pixels, at the last point
  Color endColor;               // at the last point (the item's `color` is at the first)
  bool operator==(const LineShape&) const = default;
};

// The words of a Text or UIText item and how they are laid out.
struct TextLabel {
  std::string text;
  float fontSize = 0;  // pixels: height of one line of text
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  bool wrap = false;
  bool operator==(const TextLabel&) const = default;
};

// One thing to draw this frame. The draw list holds them in drawing order
// (first drawn first): for each camera by increasing depth, a Clear, then the
// world items by sorting layer, order in layer and creation; then the
// interface, canvas by canvas in sort order, each in hierarchy order.
//
// Everything is already in screen pixels, y up, origin at the bottom-left of
// the screen: world items were projected by their camera, interface items laid
// out by their canvas. A backend needs no scene, camera or canvas to draw.
//
// Pictures (Sprite, Particle, UIImage) and texts (Text, UIText) are placed by a
// rectangle: `position` is the rectangle's pivot point, `size` its width and
// height, `pivot` where the pivot lies inside it (0..1 from its bottom-left),
// and the rectangle turns by `rotation` degrees counter-clockwise about the
// pivot. Corners() gives its four corners. `flipX`/`flipY` mirror the picture
// inside the rectangle (the rectangle itself is already where it must be).
// An empty `sprite` is a plain rectangle filled with `color`.
//
// Texts are laid out inside the rectangle by their label(): `anchor` says
// where the block of text sits in it and `alignment` how its lines line up.
// World text has a rectangle of size 0, so `anchor` then says which point of
// the block lies at `position`. `wrap` breaks lines at the rectangle's width.
//
// A world item of a clipped sorting layer carries its layer's clip rectangle,
// projected by its camera.
//
// Colours are straight (not premultiplied) RGBA in 0..1; pictures are
// multiplied by `color`.
struct DrawItem {
  enum class Kind : uint8_t {
    Clear,     // fill the whole screen with `color` (a camera's background)
    Sprite,    // a picture in the world
    Line,      // a polyline in the world: line()
    Text,      // text in the world: label()
    Particle,  // one particle, drawn like a sprite
    UIImage,   // an interface picture
    UIText     // interface text: label()
  };
  // Every member has its own starting value; written out rather than defaulted so
  // the hundreds of items a frame appends are not first zero-filled whole.
  DrawItem() {}

  // Pictures, by far the most items, keep everything in the item itself: a
  // handle for the name, small types packed at the end. Lines and texts, a few
  // a frame, keep their own data in a box beside it.
  SpriteName sprite;  // name of the picture in the content; "" for a plain rectangle
  Vector2 position;   // pixels: the rectangle's pivot point
  Vector2 size;       // pixels: the rectangle's width and height
  Vector2 pivot{0.5f, 0.5f};
  float rotation = 0;    // degrees, counter-clockwise about the pivot
  int sortingOrder = 0;  // order in the layer (world items) or the canvas's sort order
  Color color;           // tint; lines: colour at the first point; Clear: the background

  // When `clipped`, only the part inside `clip` (screen pixels, y up) shows.
  Rect clip;

  int16_t camera = -1;  // index of the camera pass that drew it (0 first); -1 for the interface
  int16_t sortingLayer = 0;  // index of its sorting layer (world items); 0 for the interface
  Kind kind = Kind::Sprite;
  bool flipX = false;
  bool flipY = false;
  bool clipped = false;

  // Line items: the points, widths and end colour (empty for other kinds).
  const LineShape& line() const { return detail_.get().line; }
  LineShape& EditLine() { return detail_.edit().line; }
  // Text items: the words and their layout (empty for other kinds).
  const TextLabel& label() const { return detail_.get().label; }
  TextLabel& EditLabel() { return detail_.edit().label; }

  // Corners of the rectangle in pixels: bottom-left, bottom-right, top-right,
  // top-left, as seen before any flip.
  std::array<Vector2, 4> Corners() const;

  bool operator==(const DrawItem&) const = default;

  // Items holding a text or a line now, in any list: while none does, clearing
  // a list of pictures and particles destroys its items without reading them.
  static size_t textsAndLinesHeld() { return ValueBox<Detail>::held(); }

 private:
  struct Detail {
    LineShape line;
    TextLabel label;
    bool operator==(const Detail&) const = default;
  };
  ValueBox<Detail> detail_;
};

// Blasts append a thousand of these a frame: they must stay small.
static_assert(sizeof(void*) != 8 || sizeof(DrawItem) <= 96);

// Where a rectangle lands on the screen: the placing fields of a DrawItem.
struct QuadPlacement {
  Vector2 position, size, pivot;
  float rotation = 0;
  bool flipX = false, flipY = false;
  float unitHeight = 0;  // pixels per local unit along the rectangle's height (for font sizes)
};

// Places a rectangle of `size` local units with its pivot at the local
// origin, mapped to the screen by `localToScreen`. Mirroring transforms become
// flips; skew is dropped. The position is the map's translation, and nothing
// else depends on it.
QuadPlacement PlaceRect(const Affine2& localToScreen, Vector2 size, Vector2 pivot,
                        bool flipX = false, bool flipY = false);
// Writes `placed` into `item`'s position, size, pivot, rotation and flips.
inline void PutQuad(DrawItem& item, const QuadPlacement& placed) {
  item.position = placed.position;
  item.rotation = placed.rotation;
  item.size = placed.size;
  item.pivot = placed.pivot;
  item.flipX = placed.flipX;
  item.flipY = placed.flipY;
}
// PlaceRect written into `item`; returns the placement's unitHeight.
float PlaceQuad(DrawItem& item, const Affine2& localToScreen, Vector2 size, Vector2 pivot,
                bool flipX = false, bool flipY = false);
