#pragma once

#include <SDL.h>

// Frees and forgets the textures of `cache` whose entry was last used more
// than `keepFrames` before `frame`; `textureOf` gives an entry's texture.
template <class Cache, class TextureOf>
void DropUnusedTextures(Cache& cache, long long frame, long long keepFrames, TextureOf textureOf) {
  for (auto it = cache.begin(); it != cache.end();) {
    if (frame - it->second.lastUsed <= keepFrames) {
      ++it;
      continue;
    }
    if (SDL_Texture* texture = textureOf(it->second)) SDL_DestroyTexture(texture);
    it = cache.erase(it);
  }
}
