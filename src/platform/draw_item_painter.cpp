/*
 * Routes a draw item by its kind, and for pictures also by whether they name a sprite.
 */
#include "platform/draw_item_painter.h"

void DrawItemPainter::Paint(const DrawItem& item) {
  // There is no default, so a kind added to the enum draws nothing until it gets a case here.
  switch (item.kind) {
    case DrawItem::Kind::Clear:
      ClearTo(item);
      break;
    case DrawItem::Kind::Sprite:
    case DrawItem::Kind::Particle:
    case DrawItem::Kind::UIImage:
      if (item.sprite.empty())
        Rectangle(item);
      else
        Picture(item);
      break;
    case DrawItem::Kind::Line:
      Line(item);
      break;
    case DrawItem::Kind::Text:
    case DrawItem::Kind::UIText:
      Text(item);
      break;
  }
}
