#pragma once

#include "platform/draw_item.h"

// What a backend's renderer does for each kind of draw item. Every backend
// draws the kinds alike (a particle is a picture, interface text is text), so
// Paint hands each item to the right operation in one place.
class DrawItemPainter {
 public:
  virtual ~DrawItemPainter() = default;
  // Draws `item` with the operation its kind asks for.
  void Paint(const DrawItem& item);

 protected:
  virtual void ClearTo(const DrawItem& item) = 0;    // a camera's background
  virtual void Rectangle(const DrawItem& item) = 0;  // a picture without a sprite
  virtual void Picture(const DrawItem& item) = 0;
  virtual void Line(const DrawItem& item) = 0;
  virtual void Text(const DrawItem& item) = 0;
};
