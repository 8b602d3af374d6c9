#include <algorithm>

#include "platform/sdl/sdl_renderer.h"

SdlRenderer::~SdlRenderer() {
  if (still_.texture) SDL_DestroyTexture(still_.texture);
}

size_t SdlRenderer::StillPictureFor(const std::vector<DrawItem>& items, size_t head) {
  if (still_.format == 0) return 0;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (width != still_.width || height != still_.height) still_.items.clear();
  // Still good while the items it shows are the first ones, unchanged.
  const size_t kept = still_.items.size();
  if (kept > 0 && kept <= head &&
      std::equal(still_.items.begin(), still_.items.end(), items.begin()))
    return kept;
  still_.items.clear();
  still_.steadyFrames = head == still_.steadyHead ? still_.steadyFrames + 1 : 1;
  still_.steadyHead = head;
  if (head < StillPicture::kFewest || still_.steadyFrames < StillPicture::kSteadyFrames) return 0;

  if (!still_.texture || width != still_.width || height != still_.height) {
    if (still_.texture) SDL_DestroyTexture(still_.texture);
    still_.texture =
        SDL_CreateTexture(renderer_, still_.format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!still_.texture) {
      still_.format = 0;  // cannot keep one: draw everything, as without
      return 0;
    }
    still_.width = width;
    still_.height = height;
    SDL_SetTextureBlendMode(still_.texture, SDL_BLENDMODE_NONE);
  }
  // Painted as a whole repaint paints them, onto a target of the screen's format.
  Flush();
  SDL_SetRenderTarget(renderer_, still_.texture);
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (items.front().kind != DrawItem::Kind::Clear) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  for (size_t i = 0; i < head; ++i) DrawOne(items[i], nullptr);
  Flush();
  SDL_SetRenderTarget(renderer_, nullptr);
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  still_.items.assign(items.begin(), items.begin() + static_cast<long>(head));
  return head;
}
