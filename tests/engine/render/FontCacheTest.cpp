/*
 * Checks the cache that turns text into textures: what counts as the same text, how lines break,
 * which requests give nothing and how many entries are kept. The cache is static and shared, so
 * tests that compare counts clear it first or expect it to start empty. Its textures belong to one
 * renderer and cannot be used after that renderer is gone.
 */
#include "engine/render/FontCache.h"

#include "engine/render/Graphics.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

class FontCacheTest : public rendertest::RenderFixture {};

TEST_F(FontCacheTest, SameTextComesFromTheCacheAndOtherLooksAreNewTextures) {
  SDL_Renderer* r = Graphics::Renderer();
  FontCache::Clear();
  TextTexture a = FontCache::Texture(r, "Level 3", 32, {255, 255, 255, 255});
  ASSERT_NE(a.texture, nullptr);
  EXPECT_GT(a.width, 40);
  EXPECT_GT(a.height, 20);
  int w = 0, h = 0;
  ASSERT_TRUE(FontCache::Measure("Level 3", 32, &w, &h));
  // Measuring must agree with drawing, so that a layout can be computed before any texture exists.
  EXPECT_EQ(w, a.width);

  // The alpha is a modulation, not part of the key.
  EXPECT_EQ(FontCache::Texture(r, "Level 3", 32, {255, 255, 255, 100}).texture, a.texture);
  EXPECT_EQ(FontCache::CachedTextures(), 1u);
  EXPECT_NE(FontCache::Texture(r, "Level 3", 32, {255, 0, 0, 255}).texture, a.texture);
  EXPECT_NE(FontCache::Texture(r, "Level 3", 48, {255, 255, 255, 255}).texture, a.texture);
  // The three entries are white at 32, red at 32 and white at 48; the request with alpha 100 added
  // none.
  EXPECT_EQ(FontCache::CachedTextures(), 3u);
}

TEST_F(FontCacheTest, WrappingBreaksIntoLines) {
  SDL_Renderer* r = Graphics::Renderer();
  TextTexture one = FontCache::Texture(r, "one two three four", 24, {0, 0, 0, 255});
  // The last argument is the wrap width in pixels. Half the width of the single line forces at
  // least one break.
  TextTexture wrapped = FontCache::Texture(r, "one two three four", 24, {0, 0, 0, 255}, one.width / 2);
  TextTexture broken = FontCache::Texture(r, "one\ntwo", 24, {0, 0, 0, 255});
  EXPECT_LE(wrapped.width, one.width / 2);
  // The 2 pixels of slack allow two lines to be slightly lower than twice the line height.
  EXPECT_GE(wrapped.height, 2 * FontCache::LineHeight(24) - 2);
  EXPECT_GE(broken.height, 2 * FontCache::LineHeight(24) - 2);
}

TEST_F(FontCacheTest, NothingForEmptyTextBadSizesOrAMissingFont) {
  SDL_Renderer* r = Graphics::Renderer();
  EXPECT_EQ(FontCache::Texture(r, "", 24, {0, 0, 0, 255}).texture, nullptr);
  EXPECT_EQ(FontCache::Texture(r, "x", 0, {0, 0, 0, 255}).texture, nullptr);
  EXPECT_EQ(FontCache::Texture(nullptr, "x", 24, {0, 0, 0, 255}).texture, nullptr);
  // A font path that cannot be opened gives nothing, with no fallback to the default font.
  EXPECT_EQ(
      FontCache::Texture(r, "x", 24, {0, 0, 0, 255}, 0, TextAlign::Left, "/nonexistent/font.ttf").texture,
      nullptr);
}

TEST_F(FontCacheTest, OldTexturesAreForgottenWhenTheRendererIsRemade) {
  FontCache::Texture(Graphics::Renderer(), "before", 24, {0, 0, 0, 255});
  ASSERT_EQ(FontCache::CachedTextures(), 1u);
  // SDL destroys a renderer's textures together with it, so the pointers still held by the cache
  // are dead from here on.
  Graphics::Shutdown();
  FontCache::Clear();  // must not touch the dead renderer's textures
  ASSERT_TRUE(Graphics::Init(true, 540, 960, "test"));
  EXPECT_EQ(FontCache::CachedTextures(), 0u);
  EXPECT_NE(FontCache::Texture(Graphics::Renderer(), "after", 24, {0, 0, 0, 255}).texture, nullptr);
}

TEST_F(FontCacheTest, TheCacheStaysWithinItsCapacity) {
  FontCache::Clear();
  // Each number is a new text and so a new entry. The last 20 go beyond the capacity, and each
  // must push out an older one.
  for (std::size_t i = 0; i < FontCache::CAPACITY + 20; ++i)
    FontCache::Texture(Graphics::Renderer(), std::to_string(i), 12, {0, 0, 0, 255});
  EXPECT_EQ(FontCache::CachedTextures(), FontCache::CAPACITY);
}

}  // namespace
