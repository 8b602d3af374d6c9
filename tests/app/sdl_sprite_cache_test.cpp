/*
 * Checks when SdlSpriteCache has a sprite painted at exactly the size shown and when it goes on
 * scaling the own-resolution picture. Time is counted in frames: Get asks for a picture, EndFrame
 * closes the frame, and a size must be asked for over several frames before it is painted. The
 * fixture's painter counts its calls by name and height, so the tests can tell a reused picture
 * from one painted again.
 */
#include "platform/sdl/sdl_sprite_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A software renderer and a painter that paints "square" at any size and
// counts what it was asked for.
class SdlSpriteCacheTest : public ::testing::Test {
 protected:
  SdlSpriteCacheTest() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    cache = std::make_unique<SdlSpriteCache>(renderer_, [this](std::string_view name, int high) {
      // Counted before the name is checked, so requests for missing sprites count too. A height of
      // 0 asks for the picture's own resolution, 16 here.
      ++asked[std::string(name) + "@" + std::to_string(high)];
      const int side = high > 0 ? high : 16;
      if (name != "square") return SpritePicture{};
      return SpritePicture{side, side,
                           std::vector<uint8_t>(static_cast<size_t>(side) * side * 4, 255)};
    });
  }
  ~SdlSpriteCacheTest() override {
    // The order matters: the cache must go while its renderer still lives, and the renderer draws
    // into the surface, which is therefore freed last.
    cache.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // Asks for `name` at `w` x `h` in `frames` frames in a row; the last answer.
  SdlSpriteCache::Picture Show(const char* name, float w, float h, int frames) {
    SdlSpriteCache::Picture p;
    for (int i = 0; i < frames; ++i) {
      p = cache->Get(name, w, h);
      cache->EndFrame();
    }
    return p;
  }

  std::map<std::string, int> asked;
  std::unique_ptr<SdlSpriteCache> cache;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SdlSpriteCacheTest, ASizeShownSteadilyIsPaintedExactlyOnce) {
  const auto early = Show("square", 40, 40, SdlSpriteCache::kSteadyFrames - 1);
  EXPECT_FALSE(early.exact) << "not yet: the size may still be changing";
  EXPECT_EQ(early.width, 16) << "meanwhile the picture at its own resolution";
  // Rounds to 40 x 40, so it carries on the run begun above and needs no second painting.
  const auto steady = Show("square", 40.4f, 39.6f, 20);
  EXPECT_TRUE(steady.exact);
  EXPECT_EQ(steady.width, 40);
  EXPECT_EQ(steady.height, 40);
  EXPECT_EQ(asked["square@40"], 1);
  EXPECT_EQ(asked["square@0"], 1) << "the own-resolution picture is painted once too";
}

TEST_F(SdlSpriteCacheTest, ABoardOfTilesOfOneSizeIsPaintedExactlyToo) {
  SdlSpriteCache::Picture last;
  for (int frame = 0; frame < SdlSpriteCache::kSteadyFrames + 1; ++frame) {
    for (int tile = 0; tile < 81; ++tile) last = cache->Get("square", 36, 36);
    cache->EndFrame();
  }
  EXPECT_TRUE(last.exact);
  EXPECT_EQ(asked["square@36"], 1);
}

TEST_F(SdlSpriteCacheTest, ChangingSizesAndStretchedPicturesStayScaled) {
  for (int i = 0; i < 30; ++i) {
    EXPECT_FALSE(cache->Get("square", 20.f + i, 20.f + i).exact) << "a shrinking chip";
    cache->EndFrame();
  }
  // Painted 20 high, the square comes out 20 wide, not 80, so it cannot stand in for the stretched
  // picture.
  EXPECT_FALSE(Show("square", 80, 20, 30).exact) << "drawn out of its own shape";
  EXPECT_EQ(asked["square@20"], 1) << "tried once, then left scaled";
  EXPECT_EQ(cache->exactCount(), 1u);
}

TEST_F(SdlSpriteCacheTest, DropsExactPicturesNoLongerShownAndLimitsPaintingPerFrame) {
  Show("square", 30, 30, SdlSpriteCache::kSteadyFrames);
  ASSERT_EQ(cache->exactCount(), 1u);
  // Long enough for the unasked 30-pixel picture to pass its keeping time.
  Show("square", 50, 50, SdlSpriteCache::kKeepFrames + 2);
  EXPECT_EQ(cache->exactCount(), 1u) << "the 30-pixel picture went, the 50-pixel one stays";

  // All five sizes become steady on the loop's last frame, so only one frame's share of painting
  // has happened when they are counted.
  for (int frame = 0; frame < SdlSpriteCache::kSteadyFrames; ++frame) {
    for (int size = 60; size < 65; ++size) cache->Get("square", size, size);
    cache->EndFrame();
  }
  EXPECT_EQ(cache->exactCount(), 1u + SdlSpriteCache::kPaintsPerFrame)
      << "five new sizes at once are painted a few per frame";
}

TEST_F(SdlSpriteCacheTest, ASpriteTheContentLacksIsAskedForOnce) {
  // The empty answer has to be remembered, or each of the 20 frames would ask the painter again.
  EXPECT_FALSE(Show("missing", 40, 40, 20).texture);
  EXPECT_EQ(asked["missing@0"], 1);
}

}  // namespace
