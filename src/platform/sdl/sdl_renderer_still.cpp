#include <algorithm>

#include "platform/sdl/sdl_renderer.h"

SdlRenderer::~SdlRenderer() {
  if (still_.texture) SDL_DestroyTexture(still_.texture);
}

void SdlRenderer::DropStillPicture() {
  if (still_.texture) SDL_DestroyTexture(still_.texture);
  still_.texture = nullptr;
  still_.items.clear();
  still_.underLastRepaint = false;
}

bool SdlRenderer::WorthGrowing() const {
  SDL_Rect grown = still_.steadyArea;
  for (const SDL_Rect& r : dirty_) SDL_UnionRect(&grown, &r, &grown);
  const long long m = 2 * StillPicture::kMargin;
  return static_cast<long long>(grown.w + m) * (grown.h + m) <= 4LL * still_.area.w * still_.area.h;
}

bool SdlRenderer::StillPictureCovers(const SDL_Rect& r) const {
  SDL_Rect both;
  return SDL_IntersectRect(&r, &still_.area, &both) && SDL_RectEquals(&both, &r);
}

size_t SdlRenderer::StillPictureFor(const std::vector<DrawItem>& items, size_t head) {
  if (still_.format == 0) return 0;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (width != still_.screenWidth || height != still_.screenHeight) DropStillPicture();
  // Still good while the items it shows are the first ones, unchanged.
  const size_t kept = still_.items.size();
  // Shown over the last repaint, it matches the list shown now, whose first
  // `head` items are the new list's: no need to compare them again.
  if (kept > 0 && kept <= head &&
      (still_.underLastRepaint ||
       std::equal(still_.items.begin(), still_.items.end(), items.begin()))) {
    if (std::all_of(dirty_.begin(), dirty_.end(),
                    [&](const SDL_Rect& r) { return StillPictureCovers(r); }) ||
        !WorthGrowing()) {
      still_.underLastRepaint = true;
      return kept;
    }
    // A change reached past it (a hint's chip grew larger than while it was
    // first seen): this repaint draws everything, and the next paints the
    // still picture again over the part of the screen seen so far.
    for (const SDL_Rect& r : dirty_) SDL_UnionRect(&still_.steadyArea, &r, &still_.steadyArea);
    DropStillPicture();
    return 0;
  }
  // Given back while the board moves: the backdrop's scaled copy serves then.
  DropStillPicture();
  if (head != still_.steadyHead) {
    still_.steadyFrames = 0;
    still_.steadyArea = {};
  }
  ++still_.steadyFrames;
  still_.steadyHead = head;
  // Where the repaints of these steady frames fell: all the picture must hold.
  for (const SDL_Rect& r : dirty_) {
    if (SDL_RectEmpty(&still_.steadyArea))
      still_.steadyArea = r;
    else
      SDL_UnionRect(&still_.steadyArea, &r, &still_.steadyArea);
  }
  if (head < StillPicture::kFewest || still_.steadyFrames < StillPicture::kSteadyFrames) return 0;

  // Only as large as the part of the screen that changes (around a hint's
  // chips), with a margin, rather than the whole screen.
  const int m = StillPicture::kMargin;
  const SDL_Rect wanted{still_.steadyArea.x - m, still_.steadyArea.y - m,
                        still_.steadyArea.w + 2 * m, still_.steadyArea.h + 2 * m};
  const SDL_Rect screen{0, 0, width, height};
  SDL_Rect area;
  if (!SDL_IntersectRect(&wanted, &screen, &area)) return 0;
  still_.texture =
      SDL_CreateTexture(renderer_, still_.format, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
  if (!still_.texture) {
    still_.format = 0;  // cannot keep one: draw everything, as without
    return 0;
  }
  still_.area = area;
  still_.screenWidth = width;
  still_.screenHeight = height;
  SDL_SetTextureBlendMode(still_.texture, SDL_BLENDMODE_NONE);
  // Painted as a whole repaint paints them, onto a target of the screen's
  // format, the screen moved so the area's corner is the picture's.
  Flush();
  SDL_SetRenderTarget(renderer_, still_.texture);
  const SDL_Rect moved{-area.x, -area.y, width, height};
  SDL_RenderSetViewport(renderer_, &moved);
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (items.front().kind != DrawItem::Kind::Clear) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  for (size_t i = 0; i < head; ++i) DrawOne(items[i], nullptr);
  Flush();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  still_.items.assign(items.begin(), items.begin() + static_cast<long>(head));
  still_.underLastRepaint = true;
  return head;
}
