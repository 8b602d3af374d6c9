#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/rect.h"
#include "platform/text_anchor.h"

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
// Texts are laid out inside the rectangle: `anchor` says where the block of
// text sits in it and `alignment` how its lines line up. World text has a
// rectangle of size 0, so `anchor` then says which point of the block lies at
// `position`. `wrap` breaks lines at the rectangle's width.
//
// A world item of a clipped sorting layer carries its layer's clip rectangle,
// projected by its camera.
//
// Colours are straight (not premultiplied) RGBA in 0..1; pictures are
// multiplied by `color`.
struct DrawItem {
  enum class Kind {
    Clear,     // fill the whole screen with `color` (a camera's background)
    Sprite,    // a picture in the world
    Line,      // a polyline in the world: `points`, widths and colours
    Text,      // text in the world
    Particle,  // one particle, drawn like a sprite
    UIImage,   // an interface picture
    UIText     // interface text
  };
  // Every member has its own starting value; written out rather than defaulted so
  // the hundreds of items a frame appends are not first zero-filled whole.
  DrawItem() {}

  Kind kind = Kind::Sprite;

  int camera = -1;       // index of the camera pass that drew it (0 first); -1 for the interface
  int sortingLayer = 0;  // index of its sorting layer (world items); 0 for the interface
  int sortingOrder = 0;  // order in the layer (world items) or the canvas's sort order

  std::string sprite;  // name of the picture in the content; "" for a plain rectangle
  Vector2 position;    // pixels: the rectangle's pivot point
  Vector2 size;        // pixels: the rectangle's width and height
  Vector2 pivot{0.5f, 0.5f};
  float rotation = 0;  // degrees, counter-clockwise about the pivot
  bool flipX = false;
  bool flipY = false;
  Color color;  // tint; lines: colour at the first point; Clear: the background

  std::vector<Vector2> points;  // lines: the points in pixels
  float width = 0;              // lines: width in pixels at the first point
  float endWidth = 0;           // lines: width in pixels at the last point
  Color endColor;               // lines: colour at the last point

  std::string text;
  float fontSize = 0;  // pixels: height of one line of text
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  bool wrap = false;

  // When `clipped`, only the part inside `clip` (screen pixels, y up) shows.
  bool clipped = false;
  Rect clip;

  // Corners of the rectangle in pixels: bottom-left, bottom-right, top-right,
  // top-left, as seen before any flip.
  std::array<Vector2, 4> Corners() const;

  bool operator==(const DrawItem&) const = default;
};

// Places a rectangle of `size` local units with its pivot at the local
// origin, mapped to the screen by `localToScreen`, into `item` (position,
// size, pivot, rotation, flips). Mirroring transforms become flips; skew is
// dropped. Returns the pixels per local unit along the rectangle's height
// (for font sizes).
float PlaceQuad(DrawItem& item, const Affine2& localToScreen, Vector2 size, Vector2 pivot,
                bool flipX = false, bool flipY = false);
