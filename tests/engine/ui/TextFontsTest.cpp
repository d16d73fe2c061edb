#include <gtest/gtest.h>

#include "engine/render/FontCache.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

// Interface text and world text share one font cache: a size the interface opens is the one the world
// measures with, and both measure alike.
TEST(TextFontsTest, InterfaceTextOpensItsFontsInTheSharedCache) {
  const std::string& regular = FontCache::GameFontFile(false);
  const std::string& bold = FontCache::GameFontFile(true);
  ASSERT_FALSE(regular.empty());
  TextSettings settings;
  settings.fontSize = 137;  // a size nothing else asks for
  const std::size_t before = FontCache::OpenFonts();
  const auto layout = TextLayout::Layout("Tumble <b>strike</b>", settings, 4000.0f, 400.0f, 1.0f);
  EXPECT_EQ(FontCache::OpenFonts(), before + (bold == regular ? 1 : 2));

  int plain = 0, heavy = 0;
  ASSERT_TRUE(FontCache::Measure("Tumble", 137, &plain, nullptr, regular));
  ASSERT_TRUE(FontCache::Measure("strike", 137, &heavy, nullptr, bold));
  EXPECT_EQ(FontCache::OpenFonts(), before + (bold == regular ? 1 : 2));
  ASSERT_EQ(layout.pieces.size(), 2u);
  EXPECT_FLOAT_EQ(layout.pieces[0].width, static_cast<float>(plain));
  EXPECT_FLOAT_EQ(layout.pieces[1].width, static_cast<float>(heavy));
}

}  // namespace
