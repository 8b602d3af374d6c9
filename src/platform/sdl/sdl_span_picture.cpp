/*
 * Splits a picture into runs of opaque or partly clear pixels and draws them by writing into a
 * surface's memory, bypassing the renderer. The constructor copies the pixels it needs, so its
 * input may go afterwards. DrawOnto treats the target as 32-bit pixels without checking, which is
 * why CanDrawOnto has to approve the surface first. That answer rests on a trial drawing compared
 * with SDL's own result.
 */
#include "platform/sdl/sdl_span_picture.h"

#include <algorithm>
#include <cstring>

namespace {

Uint32 Alpha(Uint32 pixel) {
  return pixel >> 24;
}

// SDL's software blend of a straight-alpha pixel onto one without alpha,
// channel by channel; the destination keeps its unused top byte.
Uint32 Blend(Uint32 s, Uint32 d) {
  const Uint32 a = Alpha(s), rest = 255 - a;
  Uint32 out = d & 0xff000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const Uint32 sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
    // Each product is cut to whole numbers on its own; adding first would change the low bit of
    // some results. With a = 128, sc = 200 and dc = 100 this gives 100 + 49 = 149. The sum stays
    // at or below 254, so nothing carries into the next channel.
    out |= (((sc * a) >> 8) + ((dc * rest) >> 8)) << shift;
  }
  return out;
}

SDL_Surface* Surface(int width, int height, Uint32 format) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
}

}  // namespace

SdlSpanPicture::SdlSpanPicture(const Uint32* pixels, int width, int height, int pitch)
    : width_(width), height_(height) {
  for (int y = 0; y < height; ++y) {
    rowRuns_.push_back(runs_.size());
    const Uint32* row =
        reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels) + y * pitch);
    // A row with alphas 0, 255, 255, 128, 0 gives an opaque run at x = 1 of length 2 and a blended
    // one at x = 3 of length 1.
    for (int x = 0; x < width;) {
      const Uint32 a = Alpha(row[x]);
      if (a == 0) {
        ++x;
        continue;
      }
      Run run;
      run.x = x;
      run.opaque = a == 255;
      run.first = pixels_.size();
      while (x < width && Alpha(row[x]) != 0 && (Alpha(row[x]) == 255) == run.opaque)
        pixels_.push_back(row[x++]);
      run.length = x - run.x;
      runs_.push_back(run);
    }
  }
  // The closing entry lets DrawOnto read rowRuns_[y + 1] for the last row too; an empty row has
  // two equal entries.
  rowRuns_.push_back(runs_.size());
}

void SdlSpanPicture::DrawOnto(SDL_Surface* target, SDL_Point at, const SDL_Rect& clip) const {
  const SDL_Rect whole{0, 0, target->w, target->h};
  SDL_Rect c;
  if (!SDL_IntersectRect(&clip, &whole, &c)) return;
  const bool lock = SDL_MUSTLOCK(target);
  if (lock && SDL_LockSurface(target) != 0) return;
  // Picture rows, not surface rows: with at.y = -5 and a clip starting at 0, drawing begins at row
  // 5.
  const int top = std::max(0, c.y - at.y), bottom = std::min(height_, c.y + c.h - at.y);
  for (int y = top; y < bottom; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                            static_cast<size_t>(at.y + y) * target->pitch);
    for (size_t i = rowRuns_[y]; i < rowRuns_[y + 1]; ++i) {
      const Run& run = runs_[i];
      // Surface columns. A run at x = 3 of length 8, drawn at 10, covers 13 to 20; a clip of 15 to
      // 17 leaves from = 15, to = 18 and skips two source pixels.
      const int from = std::max(at.x + run.x, c.x);
      const int to = std::min(at.x + run.x + run.length, c.x + c.w);
      if (from >= to) continue;
      const Uint32* src = &pixels_[run.first + static_cast<size_t>(from - at.x - run.x)];
      Uint32* dst = row + from;
      const int n = to - from;
      // Opaque pixels cannot go through Blend, which would turn a channel of 255 into 254.
      if (run.opaque) {
        std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(Uint32));
      } else {
        for (int k = 0; k < n; ++k) dst[k] = Blend(src[k], dst[k]);
      }
    }
  }
  if (lock) SDL_UnlockSurface(target);
}

bool SdlSpanPicture::CanDrawOnto(const SDL_Surface* target) {
  // The trial runs on the first call only, and its result serves for the rest of the program.
  static const bool alike = BlendsLikeSdl();
  return alike && target && target->format->format == SDL_PIXELFORMAT_RGB888;
}

bool SdlSpanPicture::BlendsLikeSdl() {
  // Every alpha over a spread of colours, drawn by SDL and by the runs.
  constexpr int kWidth = 256, kHeight = 16;
  SDL_Surface* picture = Surface(kWidth, kHeight, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* bySdl = Surface(kWidth, kHeight, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* byRuns = Surface(kWidth, kHeight, SDL_PIXELFORMAT_RGB888);
  bool alike = false;
  if (picture && bySdl && byRuns) {
    Uint32 seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // The column is the alpha, so each of the 256 values meets 16 colour pairs; the shift
        // leaves the top byte free for it.
        static_cast<Uint32*>(picture->pixels)[y * kWidth + x] =
            (static_cast<Uint32>(x) << 24) | (next() >> 8);
        const Uint32 under = next() >> 8;
        static_cast<Uint32*>(bySdl->pixels)[y * kWidth + x] = under;
        static_cast<Uint32*>(byRuns->pixels)[y * kWidth + x] = under;
      }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STATIC, kWidth, kHeight)
                                    : nullptr;
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, picture->pixels, picture->pitch);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      // SDL may hold drawing commands back, and bySdl's pixels are read directly below.
      SDL_RenderFlush(renderer);
      SdlSpanPicture(static_cast<const Uint32*>(picture->pixels), kWidth, kHeight, picture->pitch)
          .DrawOnto(byRuns, {0, 0}, {0, 0, kWidth, kHeight});
      // Only the colour bytes are compared, since copied opaque runs also overwrite the unused top
      // byte. If a surface, renderer or texture could not be made, `alike` stays false and
      // straight drawing is refused.
      alike = true;
      for (int i = 0; i < kWidth * kHeight; ++i)
        alike =
            alike &&
            ((static_cast<Uint32*>(bySdl->pixels)[i] ^ static_cast<Uint32*>(byRuns->pixels)[i]) &
             0xffffffu) == 0;
      SDL_DestroyTexture(texture);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
  }
  SDL_FreeSurface(picture);
  SDL_FreeSurface(bySdl);
  SDL_FreeSurface(byRuns);
  return alike;
}
