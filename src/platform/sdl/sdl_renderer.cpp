#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

namespace {

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Where a block of text sits along one side of its rectangle: 0 at the start
// (left, bottom), 1 at the end.
float HorizontalPlace(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
float VerticalPlace(TextAnchor anchor) {
  return 1.f - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SpritePainter painter, const std::string& fontFile)
    : renderer_(renderer), sprites_(renderer, std::move(painter)) {
  if (!fontFile.empty()) text_ = std::make_unique<SdlText>(renderer, fontFile);
}

void SdlRenderer::Vertex(Vector2 screen, Color color, float u, float v) {
  SDL_Vertex vertex;
  vertex.position = {screen.x, static_cast<float>(height_) - screen.y};
  vertex.color = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  vertex.tex_coord = {u, v};
  vertices_.push_back(vertex);
}

void SdlRenderer::Flush() {
  if (!indices_.empty())
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void SdlRenderer::Fill(const std::array<Vector2, 4>& corners, Color color) {
  const int first = static_cast<int>(vertices_.size());
  for (const Vector2& corner : corners) Vertex(corner, color, 0, 0);
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

void SdlRenderer::Copy(SDL_Texture* texture, Vector2 pivot, Vector2 corner, Vector2 size,
                       float rotation, Color color, bool flipX, bool flipY, bool exact) {
  // Copies keep their order with the triangles gathered before them.
  Flush();
  const SDL_FRect target{pivot.x + corner.x,
                         static_cast<float>(height_) - (pivot.y + corner.y + size.y), size.x,
                         size.y};
  const SDL_FPoint centre{-corner.x, corner.y + size.y};
  SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture, Channel(color.a));
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // Most pictures stand upright; a plain copy is much cheaper than a turned
  // one when drawing in software.
  if (flip == 0 && std::fabs(std::remainder(rotation, 360.f)) < 0.01f) {
    if (exact) {
      int w = 0, h = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
      const SDL_Rect pixels{static_cast<int>(std::lround(target.x)),
                            static_cast<int>(std::lround(target.y)), w, h};
      SDL_RenderCopy(renderer_, texture, nullptr, &pixels);
    } else {
      SDL_RenderCopyF(renderer_, texture, nullptr, &target);
    }
    return;
  }
  // SDL turns clockwise with y down, which is our counter-clockwise with y up.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &target, -rotation, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::Line(const DrawItem& item) {
  const auto& p = item.points;
  if (p.size() < 2) return;
  float total = 0;
  for (size_t i = 1; i < p.size(); ++i) total += Vector2::Distance(p[i - 1], p[i]);
  if (total <= 0) return;
  float along = 0;
  for (size_t i = 1; i < p.size(); ++i) {
    const Vector2 a = p[i - 1], b = p[i];
    const float length = Vector2::Distance(a, b);
    if (length <= 0) continue;
    const float t0 = along / total, t1 = (along + length) / total;
    along += length;
    const Vector2 dir = (b - a) / length;
    const Vector2 normal{-dir.y, dir.x};
    const float w0 = Mathf::Lerp(item.width, item.endWidth, t0) * 0.5f;
    const float w1 = Mathf::Lerp(item.width, item.endWidth, t1) * 0.5f;
    const Color c0 = Color::Lerp(item.color, item.endColor, t0);
    const Color c1 = Color::Lerp(item.color, item.endColor, t1);
    const int first = static_cast<int>(vertices_.size());
    Vertex(a - normal * w0, c0, 0, 0);
    Vertex(b - normal * w1, c1, 0, 0);
    Vertex(b + normal * w1, c1, 0, 0);
    Vertex(a + normal * w0, c0, 0, 0);
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
  }
}

void SdlRenderer::Text(const DrawItem& item) {
  if (!text_) return;
  const float wrapWidth = item.wrap ? item.size.x : 0.f;
  SdlText::Block block = text_->Render(item.text, item.fontSize, wrapWidth, item.alignment);
  if (!block.texture) return;
  // The block sits by its anchor inside the rectangle; a rectangle of size 0
  // puts the anchor's point of the block at the position.
  const Vector2 block_size{static_cast<float>(block.width), static_cast<float>(block.height)};
  const Vector2 corner{
      -item.pivot.x * item.size.x + HorizontalPlace(item.anchor) * (item.size.x - block_size.x),
      -item.pivot.y * item.size.y + VerticalPlace(item.anchor) * (item.size.y - block_size.y)};
  Copy(block.texture, item.position, corner, block_size, item.rotation, item.color, false, false);
}

void SdlRenderer::ClipTo(const DrawItem& item) {
  if (!item.clipped && !clipped_) return;
  if (item.clipped && clipped_ && item.clip == clip_) return;
  // Triangles gathered so far keep the clip they were gathered under.
  Flush();
  clipped_ = item.clipped;
  clip_ = item.clip;
  if (!clipped_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const int left = static_cast<int>(std::floor(clip_.x));
  const int top = static_cast<int>(std::floor(static_cast<float>(height_) - clip_.yMax()));
  const SDL_Rect pixels{left, top, static_cast<int>(std::ceil(clip_.xMax())) - left,
                        static_cast<int>(std::ceil(static_cast<float>(height_) - clip_.y)) - top};
  SDL_RenderSetClipRect(renderer_, &pixels);
}

void SdlRenderer::Draw(const std::vector<DrawItem>& items) {
  int width = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height_);
  // A camera's background clears the screen anyway.
  if (items.empty() || items.front().kind != DrawItem::Kind::Clear) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawItem& item : items) {
    ClipTo(item);
    switch (item.kind) {
      case DrawItem::Kind::Clear:
        Flush();
        SDL_SetRenderDrawColor(renderer_, Channel(item.color.r), Channel(item.color.g),
                               Channel(item.color.b), 255);
        SDL_RenderClear(renderer_);
        break;
      case DrawItem::Kind::Sprite:
      case DrawItem::Kind::Particle:
      case DrawItem::Kind::UIImage: {
        if (item.sprite.empty()) {
          Fill(item.Corners(), item.color);
        } else if (const auto picture = sprites_.Get(item.sprite, item.size.x, item.size.y);
                   picture.texture) {
          const Vector2 corner{-item.pivot.x * item.size.x, -item.pivot.y * item.size.y};
          Copy(picture.texture, item.position, corner, item.size, item.rotation, item.color,
               item.flipX, item.flipY, picture.exact);
        }
        break;
      }
      case DrawItem::Kind::Line:
        Line(item);
        break;
      case DrawItem::Kind::Text:
      case DrawItem::Kind::UIText:
        Text(item);
        break;
    }
  }
  Flush();
  if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.EndFrame();
  if (text_) text_->EndFrame();
}
