#include "software_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/font_locator.h"

namespace {

SpritePicture Solid(Uint8 r, Uint8 g, Uint8 b) {
  return {2, 2, {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255}};
}

SpritePicture Paint(std::string_view name, int pixelsHigh) {
  if (name == "red") return Solid(255, 0, 0);
  if (name == "white") return Solid(255, 255, 255);
  if (name == "square") {
    // Drawn at its own size of 64 x 64, a copy pixel for pixel.
    SpritePicture p{64, 64, {}};
    for (int i = 0; i < 64 * 64; ++i) p.rgba.insert(p.rgba.end(), {255, 0, 0, 255});
    return p;
  }
  if (name == "halves") {
    // Large enough that sampling at texel centres does not shift the edge.
    SpritePicture p{32, 16, {}};
    for (int i = 0; i < 32 * 16; ++i) {
      const bool right = i % 32 >= 16;
      p.rgba.insert(p.rgba.end(), {Uint8(right ? 0 : 255), 0, Uint8(right ? 255 : 0), 255});
    }
    return p;
  }
  if (name == "disc") {
    // A round picture whose edge fades out over a few pixels, clear outside.
    SpritePicture p{32, 32, {}};
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const float d = std::hypot(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f);
        const float a = std::clamp((15.f - d) / 4.f, 0.f, 1.f);
        p.rgba.insert(p.rgba.end(), {Uint8(40 + 6 * x), 200, Uint8(250 - 7 * y),
                                     static_cast<Uint8>(std::lround(a * 255))});
      }
    return p;
  }
  if (name == "checks") {
    // Fine squares of one pixel: painted at the size asked for once it is
    // steady, blocky squares when scaled from its own picture until then.
    const int side = pixelsHigh > 0 ? pixelsHigh : 4;
    SpritePicture p{side, side, {}};
    for (int i = 0; i < side * side; ++i) {
      const Uint8 v = (i % side + i / side) % 2 ? 255 : 0;
      p.rgba.insert(p.rgba.end(), {v, v, v, 255});
    }
    return p;
  }
  return {};
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height) : width_(width), height_(height) {
  // Pixels of the order a window on a 24-bit display has.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  renderer_ = std::make_unique<SdlRenderer>(sdl_, Paint, FontLocator::Find("DejaVu Sans"));
  renderer_->KeepStillPicture(SDL_PIXELFORMAT_RGB888);
  renderer_->DrawStraightOnto(surface_);
}

SoftwareCanvas::~SoftwareCanvas() {
  renderer_.reset();
  SDL_DestroyRenderer(sdl_);
  SDL_FreeSurface(surface_);
}

void SoftwareCanvas::Draw(const std::vector<DrawItem>& items) {
  renderer_->Draw(items);
  ReadPixels();
}

std::vector<SDL_Rect> SoftwareCanvas::DrawChanges(const std::vector<DrawItem>& shown,
                                                  const std::vector<DrawItem>& items) {
  std::vector<SDL_Rect> rects = renderer_->DrawChanges(shown, items);
  ReadPixels();
  return rects;
}

void SoftwareCanvas::ReadPixels() {
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), width_ * 4);
}

SDL_Color SoftwareCanvas::At(int x, int y) const {
  const Uint8* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  return {p[0], p[1], p[2], 255};
}

DrawItem SpriteItem(const char* sprite, Vector2 position, Vector2 size) {
  DrawItem item;
  item.kind = DrawItem::Kind::Sprite;
  item.sprite = SpriteName(sprite);
  item.position = position;
  item.size = size;
  return item;
}
