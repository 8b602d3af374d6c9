#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw_item.h"
#include "platform/draw_item_painter.h"
#include "platform/sprite_picture.h"

// Draws the engine's draw list on the page's canvas with Canvas 2D. Each
// sprite is painted once, the first time its name is drawn, and kept in the
// page as a picture; draws are turned, mirrored and tinted copies of it. Items
// arrive in canvas pixels with y up; the canvas counts y down.
class WebRenderer : private DrawItemPainter {
 public:
  explicit WebRenderer(SpritePainter painter) : painter_(std::move(painter)) {}

  // Draws one frame's list onto a canvas `height` pixels high.
  void Draw(const std::vector<DrawItem>& items, int height);
  // Pictures painted and kept in the page so far.
  size_t pictureCount() const { return pictures_.size(); }

 private:
  // The page's picture for a sprite name; -1 when the content has none (logged once).
  int PictureFor(std::string_view name);
  void Quad(const DrawItem& item, int picture);
  void ClearTo(const DrawItem& item) override;
  void Rectangle(const DrawItem& item) override;
  void Picture(const DrawItem& item) override;
  void Line(const DrawItem& item) override;
  void Text(const DrawItem& item) override;

  SpritePainter painter_;
  std::map<std::string, int, std::less<>> pictures_;
  int nextPicture_ = 0;
  float height_ = 0;
};
