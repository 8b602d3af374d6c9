#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/line_pieces.h"

namespace {

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Where SDL places a copy in software: the rectangle cut to whole pixels.
SDL_Rect WholePixels(const SDL_FRect& target) {
  return {static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
          static_cast<int>(target.h)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SpritePainter painter, const std::string& fontFile)
    : renderer_(renderer), sprites_(renderer, std::move(painter)), scaled_(renderer) {
  if (!fontFile.empty()) text_ = std::make_unique<SdlText>(renderer, fontFile);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
              std::string_view(info.name) == "software";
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
                       float rotation, Color color, bool flipX, bool flipY, Fit fit) {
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
    if (fit == Fit::Exact) {
      int w = 0, h = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
      const SDL_Rect pixels{static_cast<int>(std::lround(target.x)),
                            static_cast<int>(std::lround(target.y)), w, h};
      SDL_RenderCopy(renderer_, texture, nullptr, &pixels);
    } else if (const SdlScaledCopies::Kept kept =
                   fit == Fit::Scaled ? KeptScaled(texture, target) : SdlScaledCopies::Kept{};
               kept.texture) {
      CopyScaled(kept.texture, target, color, kept.runs);
    } else if (SDL_Texture* cut = fit == Fit::Scaled ? ScaledWhenCut(texture, target) : nullptr) {
      CopyScaled(cut, target, color);
      SDL_DestroyTexture(cut);
    } else {
      SDL_RenderCopyF(renderer_, texture, nullptr, &target);
    }
    return;
  }
  // SDL turns clockwise with y down, which is our counter-clockwise with y up.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &target, -rotation, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::CopyScaled(SDL_Texture* scaled, const SDL_FRect& target, Color color,
                             const SdlSpanPicture* runs) {
  const SDL_Rect pixels = WholePixels(target);
  const bool untinted = Channel(color.r) == 255 && Channel(color.g) == 255 &&
                        Channel(color.b) == 255 && Channel(color.a) == 255;
  if (runs && untinted && !SDL_GetRenderTarget(renderer_) &&
      SdlSpanPicture::CanDrawOnto(straight_)) {
    // What SDL has gathered so far lies under it.
    SDL_RenderFlush(renderer_);
    const SDL_Rect all{0, 0, straight_->w, straight_->h};
    runs->DrawOnto(straight_, {pixels.x, pixels.y}, clipped_ ? clip_ : all);
    return;
  }
  SDL_SetTextureColorMod(scaled, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(scaled, Channel(color.a));
  SDL_RenderCopy(renderer_, scaled, nullptr, &pixels);
}

SDL_Texture* SdlRenderer::ScaledWhenCut(SDL_Texture* texture, const SDL_FRect& target) {
  // SDL scales a copy that the clip cuts from where the cut falls, which shifts its
  // pixels against the rest of the picture: a repaint of part of the screen would
  // leave a seam in a picture it crosses. Scaled whole first, as SDL itself does at
  // the screen's edge, the cut falls between whole pixels.
  if (!software_ || !SDL_RenderIsClipEnabled(renderer_)) return nullptr;
  const SDL_Rect pixels = WholePixels(target);
  SDL_Rect clip{}, inside{};
  SDL_RenderGetClipRect(renderer_, &clip);
  if (!SDL_IntersectRect(&pixels, &clip, &inside) || SDL_RectEquals(&inside, &pixels))
    return nullptr;
  // Large pictures are kept scaled once steady; scaling one for a single
  // cut copy would cost more than the seam it saves while it moves.
  if (pixels.w > kLargestCutCopy || pixels.h > kLargestCutCopy) return nullptr;
  return scaled_.Make(texture, pixels.w, pixels.h);
}

SdlScaledCopies::Kept SdlRenderer::KeptScaled(SDL_Texture* texture, const SDL_FRect& target) {
  if (!software_) return {};
  const SDL_Rect pixels = WholePixels(target);
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  if (w == pixels.w && h == pixels.h) return {};
  return scaled_.Get(texture, pixels.w, pixels.h, scaled_.ReachesPastEdge(pixels));
}

void SdlRenderer::Line(const DrawItem& item) {
  for (const LinePiece& piece : LinePieces(item)) {
    const int first = static_cast<int>(vertices_.size());
    Vertex(piece.corners[0], piece.startColor, 0, 0);
    Vertex(piece.corners[1], piece.endColor, 0, 0);
    Vertex(piece.corners[2], piece.endColor, 0, 0);
    Vertex(piece.corners[3], piece.startColor, 0, 0);
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
  }
}

void SdlRenderer::Text(const DrawItem& item) {
  if (!text_) return;
  const TextLabel& label = item.label();
  const float wrapWidth = label.wrap ? item.size.x : 0.f;
  SdlText::Block block = text_->Render(label.text, label.fontSize, wrapWidth, label.alignment);
  if (!block.texture) return;
  // The block sits by its anchor inside the rectangle; a rectangle of size 0
  // puts the anchor's point of the block at the position.
  const Vector2 block_size{static_cast<float>(block.width), static_cast<float>(block.height)};
  const Vector2 corner{
      -item.pivot.x * item.size.x + HorizontalPlace(label.anchor) * (item.size.x - block_size.x),
      -item.pivot.y * item.size.y + VerticalPlace(label.anchor) * (item.size.y - block_size.y)};
  Copy(block.texture, item.position, corner, block_size, item.rotation, item.color, false, false,
       Fit::AsGiven);
}

bool SdlRenderer::ClipTo(const DrawItem& item, const SDL_Rect* region) {
  SDL_Rect want{};
  bool clipped = region != nullptr;
  if (region) want = *region;
  if (item.clipped) {
    const int left = static_cast<int>(std::floor(item.clip.x));
    const int top = static_cast<int>(std::floor(static_cast<float>(height_) - item.clip.yMax()));
    const SDL_Rect own{
        left, top, static_cast<int>(std::ceil(item.clip.xMax())) - left,
        static_cast<int>(std::ceil(static_cast<float>(height_) - item.clip.y)) - top};
    if (!region) {
      want = own;
    } else if (!SDL_IntersectRect(region, &own, &want)) {
      return false;
    }
    // An empty rectangle would switch SDL's clipping off instead.
    if (want.w <= 0 || want.h <= 0) return false;
    clipped = true;
  }
  if (clipped == clipped_ && (!clipped || SDL_RectEquals(&want, &clip_))) return true;
  // Triangles gathered so far keep the clip they were gathered under.
  Flush();
  clipped_ = clipped;
  clip_ = want;
  SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
  return true;
}

void SdlRenderer::DrawOne(const DrawItem& item, const SDL_Rect* clip) {
  if (ClipTo(item, clip)) Paint(item);
}

void SdlRenderer::ClearTo(const DrawItem& item) {
  Flush();
  SDL_SetRenderDrawColor(renderer_, Channel(item.color.r), Channel(item.color.g),
                         Channel(item.color.b), 255);
  // A clear ignores the clip rectangle; a filled rectangle keeps to it,
  // replacing the pixels rather than blending (much cheaper in software).
  if (clipped_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &clip_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } else {
    SDL_RenderClear(renderer_);
  }
}

void SdlRenderer::Rectangle(const DrawItem& item) {
  Fill(item.Corners(), item.color);
}

void SdlRenderer::Picture(const DrawItem& item) {
  const auto picture = sprites_.Get(item.sprite, item.size.x, item.size.y);
  if (!picture.texture) return;
  const Vector2 corner{-item.pivot.x * item.size.x, -item.pivot.y * item.size.y};
  Copy(picture.texture, item.position, corner, item.size, item.rotation, item.color, item.flipX,
       item.flipY, picture.exact ? Fit::Exact : Fit::Scaled);
}

void SdlRenderer::Draw(const std::vector<DrawItem>& items) {
  still_.underLastRepaint = false;
  wholeNext_ = false;
  overStill_ = false;
  int width = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height_);
  // A camera's background clears the screen anyway.
  if (items.empty() || items.front().kind != DrawItem::Kind::Clear) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawItem& item : items) DrawOne(item, nullptr);
  Flush();
  if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.EndFrame();
  scaled_.EndFrame();
  if (text_) text_->EndFrame();
}

namespace {

// Antialiased edges and rounding reach a pixel or two past a rectangle.
constexpr int kMargin = 3;

SDL_Rect Around(float left, float top, float right, float bottom) {
  const int x0 = static_cast<int>(std::floor(left)) - kMargin;
  const int y0 = static_cast<int>(std::floor(top)) - kMargin;
  const int x1 = static_cast<int>(std::ceil(right)) + kMargin;
  const int y1 = static_cast<int>(std::ceil(bottom)) + kMargin;
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

long long Area(const SDL_Rect& r) {
  return static_cast<long long>(r.w) * r.h;
}

// Adds `r` to `rects`, merged with a rectangle it overlaps when their union
// is no larger than the two apart. Pieces that only graze each other (the
// three pulsing chips of a hint) stay apart: repainting the strip they share
// twice is cheaper than repainting the empty corners of their union.
void AddMerged(std::vector<SDL_Rect>& rects, SDL_Rect r) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size(); ++i) {
      const SDL_Rect u = Union(rects[i], r);
      if (Touch(rects[i], r) && Area(u) <= Area(rects[i]) + Area(r)) {
        r = u;
        rects.erase(rects.begin() + static_cast<long>(i));
        merged = true;
        break;
      }
    }
  }
  rects.push_back(r);
}

}  // namespace

SDL_Rect SdlRenderer::Bounds(const DrawItem& item) {
  const float h = static_cast<float>(height_);
  auto ofCorners = [&](const std::array<Vector2, 4>& c, float grow) {
    float left = c[0].x, right = c[0].x, low = c[0].y, high = c[0].y;
    for (const Vector2& p : c) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      low = std::min(low, p.y), high = std::max(high, p.y);
    }
    return Around(left - grow, h - high - grow, right + grow, h - low + grow);
  };
  switch (item.kind) {
    case DrawItem::Kind::Clear:
      return {0, 0, 1 << 20, 1 << 20};
    case DrawItem::Kind::Sprite:
    case DrawItem::Kind::Particle:
    case DrawItem::Kind::UIImage: {
      float grow = 0;
      if (!item.sprite.empty()) {
        // A picture painted at its own size is copied pixel for pixel.
        const auto picture = sprites_.Get(item.sprite, item.size.x, item.size.y);
        if (picture.exact)
          grow = std::max(std::fabs(static_cast<float>(picture.width) - item.size.x),
                          std::fabs(static_cast<float>(picture.height) - item.size.y));
      }
      return ofCorners(item.Corners(), grow);
    }
    case DrawItem::Kind::Line: {
      const LineShape& line = item.line();
      if (line.points.empty()) return {0, 0, 0, 0};
      float left = line.points[0].x, right = left, low = line.points[0].y, high = low;
      for (const Vector2& p : line.points) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        low = std::min(low, p.y), high = std::max(high, p.y);
      }
      const float w = std::max(line.width, line.endWidth);
      return Around(left - w, h - high - w, right + w, h - low + w);
    }
    case DrawItem::Kind::Text:
    case DrawItem::Kind::UIText: {
      if (!text_) return {0, 0, 0, 0};
      const TextLabel& label = item.label();
      const float wrapWidth = label.wrap ? item.size.x : 0.f;
      const SdlText::Block block =
          text_->Render(label.text, label.fontSize, wrapWidth, label.alignment);
      if (!block.texture) return {0, 0, 0, 0};
      // The block's own rectangle, placed as Text places it, turned as the item is.
      DrawItem box = item;
      const Vector2 size{static_cast<float>(block.width), static_cast<float>(block.height)};
      const Vector2 corner{
          -item.pivot.x * item.size.x + HorizontalPlace(label.anchor) * (item.size.x - size.x),
          -item.pivot.y * item.size.y + VerticalPlace(label.anchor) * (item.size.y - size.y)};
      box.size = size;
      box.pivot = {size.x > 0 ? -corner.x / size.x : 0, size.y > 0 ? -corner.y / size.y : 0};
      return ofCorners(box.Corners(), 0);
    }
  }
  return {0, 0, 1 << 20, 1 << 20};
}

const std::vector<SDL_Rect>& SdlRenderer::DrawChanges(const std::vector<DrawItem>& shown,
                                                      const std::vector<DrawItem>& items) {
  const long long exactBefore = sprites_.exactPainted();
  int width = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height_);
  const SDL_Rect screen{0, 0, width, height_};
  // Found when first needed: the items under a kept still picture are not
  // looked at on most frames.
  constexpr SDL_Rect kUnknown{0, 0, -1, -1};
  bounds_.assign(items.size(), kUnknown);
  auto boundsOf = [&](size_t i) -> const SDL_Rect& {
    if (bounds_[i].w < 0) bounds_[i] = Bounds(items[i]);
    return bounds_[i];
  };
  // The lists agree at both ends; what lies between changed. Lists of one
  // length are compared item by item, so one flashing chip is one rectangle.
  size_t head = 0;
  while (head < shown.size() && head < items.size() && shown[head] == items[head]) ++head;
  size_t tail = 0;
  while (tail < shown.size() - head && tail < items.size() - head &&
         shown[shown.size() - 1 - tail] == items[items.size() - 1 - tail])
    ++tail;
  dirty_.clear();
  bool whole = false;
  auto mark = [&](const SDL_Rect& r) {
    SDL_Rect on;
    if (SDL_IntersectRect(&r, &screen, &on)) AddMerged(dirty_, on);
  };
  const bool sameLength = shown.size() == items.size();
  for (size_t i = head; i < shown.size() - tail && !whole; ++i) {
    if (sameLength && shown[i] == items[i]) continue;
    whole = shown[i].kind == DrawItem::Kind::Clear;
    mark(Bounds(shown[i]));
  }
  for (size_t i = head; i < items.size() - tail && !whole; ++i) {
    if (sameLength && shown[i] == items[i]) continue;
    whole = items[i].kind == DrawItem::Kind::Clear;
    mark(boundsOf(i));
  }
  long long area = 0;
  for (const SDL_Rect& r : dirty_) area += Area(r);
  // Much of the screen changed: one whole picture is cheaper than many pieces.
  if (whole || area * 2 > Area(screen)) {
    Draw(items);
    dirty_.assign(1, screen);
    return dirty_;
  }
  const size_t still = StillPictureFor(items, head);
  // Now and then they are, so their pictures and texts stay in the caches
  // for when they are drawn again.
  if (still > 0 && ++still_.framesOver % StillPicture::kTouchEvery == 0)
    for (size_t i = 0; i < still; ++i) boundsOf(i);
  overStill_ = true;
  for (const SDL_Rect& r : dirty_) {
    Flush();
    clipped_ = true;
    clip_ = r;
    SDL_RenderSetClipRect(renderer_, &r);
    const size_t under = still > 0 && StillPictureCovers(r) ? still : 0;
    overStill_ = overStill_ && under > 0;
    if (under > 0) {
      // The items under the changes, painted once, are copied back as they are.
      const SDL_Rect from{r.x - still_.area.x, r.y - still_.area.y, r.w, r.h};
      SDL_RenderCopy(renderer_, still_.texture, &from, &r);
    } else if (items.empty() || items.front().kind != DrawItem::Kind::Clear) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &r);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    for (size_t i = under; i < items.size(); ++i)
      if (items[i].kind == DrawItem::Kind::Clear || Touch(boundsOf(i), r)) DrawOne(items[i], &r);
    Flush();
  }
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.EndFrame();
  scaled_.EndFrame();
  if (text_) text_->EndFrame();
  // A picture painted sharper for an item that kept its draw item shows only
  // where this repaint fell; the rest of the item shows the old picture until
  // the whole screen is drawn again, next frame.
  wholeNext_ = sprites_.exactPainted() != exactBefore;
  return dirty_;
}
