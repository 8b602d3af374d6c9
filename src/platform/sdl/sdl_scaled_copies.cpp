/*
 * Counts the frames in which a picture is asked for at a given size and, once there are enough of
 * them, scales it into a render-target texture that later calls hand back. Get does the counting
 * and calls Make; EndFrame advances the frame number on which both counting and expiry rest, so it
 * belongs once at the end of each frame. The map owns the textures, and a returned pointer goes
 * stale when EndFrame drops its copy.
 */
#include "platform/sdl/sdl_scaled_copies.h"

SdlScaledCopies::SdlScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

// The renderer has to be alive here, because SDL_DestroyRenderer frees its textures itself.
SdlScaledCopies::~SdlScaledCopies() {
  for (auto& [key, copy] : copies_)
    if (copy.scaled) SDL_DestroyTexture(copy.scaled);
}

bool SdlScaledCopies::ReachesPastEdge(const SDL_Rect& target) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return target.x < 0 || target.y < 0 || target.x + target.w > width ||
         target.y + target.h > height;
}

SdlScaledCopies::Kept SdlScaledCopies::Get(SDL_Texture* picture, int width, int height,
                                           bool pastEdge) {
  if (width <= 0 || height <= 0) return {};
  if (!pastEdge && (width > kLargestPulse || height > kLargestPulse)) return {};
  Copy& copy = copies_[{picture, width, height}];
  copy.pastEdge = pastEdge;
  // Several calls in one frame count once. A gap restarts a past-edge count at 1, while a small
  // picture's count goes on across gaps until EndFrame erases the entry.
  if (copy.lastUsed != frame_) {
    const bool consecutive = copy.lastUsed == frame_ - 1;
    copy.frames = copy.pastEdge && !consecutive ? 1 : copy.frames + 1;
  }
  copy.lastUsed = frame_;
  // A past-edge entry with wasKept set gets its copy on the first call, without another twelve
  // frames.
  const bool worth =
      copy.pastEdge ? copy.frames >= kSteadyFrames || copy.wasKept : copy.frames >= kPulseFrames;
  if (!copy.scaled && worth) {
    std::vector<Uint32> pixels;
    copy.scaled = Make(picture, width, height, copy.pastEdge ? nullptr : &pixels);
    copy.wasKept = copy.scaled != nullptr;
    if (copy.scaled && !pixels.empty())
      copy.runs = std::make_unique<SdlSpanPicture>(pixels.data(), width, height, width * 4);
  }
  return {copy.scaled, copy.scaled ? copy.runs.get() : nullptr};
}

SDL_Texture* SdlScaledCopies::Make(SDL_Texture* picture, int width, int height,
                                   std::vector<Uint32>* pixels) {
  Uint32 format = 0;
  SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr);
  SDL_Texture* scaled =
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!scaled) return nullptr;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  // As SDL scales into its temporary picture: the picture's own pixels, untinted,
  // replacing what is there; the tint and blending come with each copy.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(picture, &blend);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(picture, 255, 255, 255);
  SDL_SetTextureAlphaMod(picture, 255);
  SDL_SetRenderTarget(renderer_, scaled);
  SDL_RenderCopy(renderer_, picture, nullptr, nullptr);
  // Read while `scaled` is still the target; after a failed read the emptied vector makes Get keep
  // the texture without runs.
  if (pixels) {
    pixels->resize(static_cast<size_t>(width) * height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->data(),
                             width * 4) != 0)
      pixels->clear();
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(picture, blend);
  SDL_SetTextureBlendMode(scaled, blend);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  return scaled;
}

void SdlScaledCopies::EndFrame() {
  // frame_ moves first, so a copy used in the frame just ended has `unused` 1. A past-edge copy
  // last used in frame 10 goes when frame_ reaches 14, as 4 > 3.
  ++frame_;
  for (auto it = copies_.begin(); it != copies_.end();) {
    Copy& copy = it->second;
    const long long unused = frame_ - copy.lastUsed;
    const long long keep = copy.pastEdge ? kPastEdgeKeepFrames : kPulseKeepFrames;
    if (copy.scaled && unused > keep) {
      SDL_DestroyTexture(copy.scaled);
      copy.scaled = nullptr;
      copy.runs.reset();
    }
    const bool remembered = copy.pastEdge && copy.wasKept && unused <= kRememberFrames;
    it = !copy.scaled && !remembered && unused > keep ? copies_.erase(it) : std::next(it);
  }
}

size_t SdlScaledCopies::count() const {
  size_t n = 0;
  for (const auto& [key, copy] : copies_) n += copy.scaled != nullptr;
  return n;
}
