/*
 * Checks the drawing of interface shapes at two levels. The first tests read the pixels of
 * generated rounded boxes straight from their surfaces, without a renderer: coverage, opaque rows
 * and sharing. The others draw quads through UiDraw onto the output, with maps that scale, mirror
 * and turn, and probe where the colours land. Those cases share one render target, so Clear has to
 * come before a new drawing.
 */
#include <cmath>
#include <memory>

#include "engine/scene/Math.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiSprite.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using rendertest::Rgba;

namespace {

// Steps from row to row by the surface's pitch, which may be larger than the width times 4; alpha
// is the fourth byte of a pixel.
Uint8 Alpha(const UiSprite& s, int x, int y) {
  return static_cast<const Uint8*>(s.Surface()->pixels)[y * s.Surface()->pitch + x * 4 + 3];
}

TEST(RoundedShapeTest, CoverageMatchesTheShapesAreaAndIsSymmetric) {
  // The radii include the extremes: 20 is half the height of 40, which makes a pill, 15 turns
  // 31x31 almost into a circle, and 1 barely cuts the corners.
  const struct { int w, h, r; } cases[] = {{23, 17, 6}, {120, 40, 20}, {31, 31, 15}, {9, 50, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " r" << c.r);
    auto box = UiSprite::RoundedBox(c.w, c.h, c.r);
    ASSERT_NE(box, nullptr);
    double covered = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        // A partly covered edge pixel counts by its alpha, so the sum approximates the area of the
        // smooth shape and not a count of touched pixels.
        covered += Alpha(*box, x, y) / 255.0;
        EXPECT_EQ(Alpha(*box, x, y), Alpha(*box, c.w - 1 - x, y));
        EXPECT_EQ(Alpha(*box, x, y), Alpha(*box, x, c.h - 1 - y));
      }
    // A corner square of side r keeps a quarter circle, so the four together lose (4 - PI) * r *
    // r. For 23x17 with radius 6 that is 391 - 30.9 = 360.1, and the sum may be off by 1% plus one
    // pixel, about 4.6.
    const double area = double(c.w) * c.h - (4.0 - PI) * c.r * c.r;
    EXPECT_NEAR(covered, area, area * 0.01 + 1.0);
    EXPECT_EQ(Alpha(*box, c.w / 2, c.h / 2), 255);
  }
}

TEST(RoundedShapeTest, TheRowsItCallsOpaqueAreOpaqueWhite) {
  auto box = UiSprite::RoundedBox(60, 40, 9);
  const UiDraw::OpaqueRows rows = box->Opaque();
  ASSERT_GT(rows.top, 0);
  ASSERT_LT(rows.bottom, box->Height());
  // Top is included and bottom is not. Between the corners lie 40 - 18 = 22 rows; more than 20
  // must be reported, so at most one may be missing in all.
  ASSERT_GT(rows.bottom - rows.top, 40 - 2 * 9 - 2);
  const auto* pixels = static_cast<const Uint8*>(box->Surface()->pixels);
  for (int y = rows.top; y < rows.bottom; ++y)
    for (int x = 0; x < box->Width(); ++x)
      for (int k = 0; k < 4; ++k)
        ASSERT_EQ(pixels[y * box->Surface()->pitch + x * 4 + k], 255) << x << "," << y;
  // The first and last rows hold the rounded corners, which is why the range must leave them out.
  EXPECT_LT(Alpha(*box, 0, 0), 255);
  EXPECT_LT(Alpha(*box, 0, box->Height() - 1), 255);
}

// Compares shared pointers, so equality means the very same object. Holding a keeps the first box
// in use while the same size is asked for again; a change of height or radius alone must give
// another. A circle of 30 is kept apart from a box of 30x30 with radius 15, though the outlines
// agree.
TEST(RoundedShapeTest, OneSizeIsMadeOnceWhileInUse) {
  auto a = UiSprite::RoundedBox(80, 30, 10);
  EXPECT_EQ(UiSprite::RoundedBox(80, 30, 10), a);
  EXPECT_NE(UiSprite::RoundedBox(80, 31, 10), a);
  EXPECT_NE(UiSprite::RoundedBox(80, 30, 11), a);
  EXPECT_NE(UiSprite::Circle(30), UiSprite::RoundedBox(30, 30, 15));
}

// Two 8x8 halves side by side (left red, right blue) or stacked (top red, bottom blue).
std::shared_ptr<UiSprite> TwoHalves(bool stacked) {
  const int w = stacked ? 8 : 16, h = stacked ? 16 : 8;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      // The split falls at pixel 8 along the longer side, so the two colours have equal shares.
      const bool first = stacked ? y < 8 : x < 8;
      p[0] = first ? 255 : 0;
      p[1] = 0;
      p[2] = first ? 0 : 255;
      p[3] = 255;
    }
  return std::make_shared<UiSprite>(s, "halves");
}

class UiQuadTest : public rendertest::RenderFixture {
 protected:
  void Clear() {
    SDL_SetRenderDrawColor(Graphics::Renderer(), 0, 0, 0, 255);
    SDL_RenderClear(Graphics::Renderer());
  }
  UiDrawContext Context(Matrix2D toScreen) { return {Graphics::Renderer(), toScreen, 1.0f, 1.0f}; }
};

TEST_F(UiQuadTest, ATintedRoundedBoxFillsItsMiddleAndKeepsItsCornersClear) {
  auto box = UiSprite::RoundedBox(200, 100, 20);
  // Half scale, y up: the box covers output pixels x 10..109, y 10..59.
  const Matrix2D toScreen{0.5f, 0, 0, -0.5f, 10, 60};
  // In output pixels the corner radius is 10. Pixel (10, 10) is about 13 away from the corner
  // circle's centre at (20, 20), so it stays clear. The translucent tint is probed in the opaque
  // middle rows (y 35) and in the corner rows (y 12): both must blend to the same 128.
  const struct {
    Color tint;
    int x, y;
    Rgba expected;
  } cases[] = {
      {{1, 0, 0, 1}, 60, 35, {255, 0, 0, 255}},     // middle
      {{1, 0, 0, 1}, 60, 10, {255, 0, 0, 255}},     // top edge between the corners
      {{1, 0, 0, 1}, 60, 59, {255, 0, 0, 255}},     // bottom edge
      {{1, 0, 0, 1}, 10, 35, {255, 0, 0, 255}},     // left edge
      {{1, 0, 0, 1}, 10, 10, {0, 0, 0, 255}},       // outside the rounded corner
      {{1, 0, 0, 1}, 109, 59, {0, 0, 0, 255}},      // the opposite corner
      {{1, 0, 0, 1}, 110, 35, {0, 0, 0, 255}},      // beside the box
      {{0, 1, 0, 0.5f}, 60, 35, {0, 128, 0, 255}},  // a translucent tint blends
      {{0, 1, 0, 0.5f}, 60, 12, {0, 128, 0, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Clear();
    UiDraw::Quad(Context(toScreen), {0, 0, 200, 100}, box->Texture(Graphics::Renderer()), {0, 0, 1, 1},
                 c.tint, box->Opaque());
    EXPECT_TRUE(rendertest::NearWithin(Pixel(c.x, c.y), c.expected, 2));
  }
}

TEST_F(UiQuadTest, MirroredAndTurnedMapsShowThePictureTheWayTheyFace) {
  // A map sends (x, y) to (a*x + c*y + tx, b*x + d*y + ty). In the turned case the red centre
  // (0.5, 0.5) goes to x 4.33 - 2.5 + 10 = 11.83 and y -2.5 - 4.33 + 30 = 23.17, hence the probe
  // at (11, 23). The picture's top row belongs to the greater y of the rectangle, so upright
  // stacked shows red at row 5.
  const struct {
    const char* name;
    bool stacked;
    Matrix2D toScreen;
    int firstX, firstY, secondX, secondY;  // where the red texel and the blue one land
  } cases[] = {
      {"upright", false, {10, 0, 0, -10, 0, 20}, 5, 15, 15, 15},
      {"mirrored in x", false, {-10, 0, 0, -10, 20, 20}, 15, 15, 5, 15},
      {"upright stacked", true, {10, 0, 0, -10, 0, 20}, 5, 5, 5, 15},
      {"upside down", true, {10, 0, 0, 10, 0, 0}, 5, 15, 5, 5},
      {"turned 30 degrees", false, {8.66f, -5, -5, -8.66f, 10, 30}, 11, 23, 20, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto sprite = TwoHalves(c.stacked);
    const UiRect rect = c.stacked ? UiRect{0, 0, 1, 2} : UiRect{0, 0, 2, 1};
    Clear();
    UiDraw::Quad(Context(c.toScreen), rect, sprite->Texture(Graphics::Renderer()), {0, 0, 1, 1},
                 Color::White());
    EXPECT_TRUE(rendertest::Near(Pixel(c.firstX, c.firstY), {255, 0, 0, 255}));
    const Rgba second = Pixel(c.secondX, c.secondY);
    EXPECT_TRUE(rendertest::Near(second, {0, 0, 255, 255})) << second.r << " " << second.g << " " << second.b;
  }
}

TEST_F(UiQuadTest, AnOpaqueFlatRectangleReplacesWhatWasThereAndATranslucentOneBlends) {
  Clear();
  const Matrix2D toScreen{1, 0, 0, -1, 0, 100};
  // Without a texture the quad is a flat colour. This one covers columns 0 to 49 and rows 50 to
  // 99; the next is shifted by 25, so column 40 lies in both, column 10 only in the blue and
  // column 60 only in the red.
  UiDraw::Quad(Context(toScreen), {0, 0, 50, 50}, nullptr, {0, 0, 1, 1}, {0, 0, 1, 1});
  UiDraw::Quad(Context(toScreen), {25, 0, 50, 50}, nullptr, {0, 0, 1, 1}, {1, 0, 0, 0.5f});
  EXPECT_TRUE(rendertest::NearWithin(Pixel(10, 75), {0, 0, 255, 255}, 1));
  // Half red over blue mixes both; over the black at column 60 the same quad leaves only its own
  // 128.
  EXPECT_TRUE(rendertest::NearWithin(Pixel(40, 75), {128, 0, 127, 255}, 2));
  EXPECT_TRUE(rendertest::NearWithin(Pixel(60, 75), {128, 0, 0, 255}, 2));
  EXPECT_TRUE(rendertest::NearWithin(Pixel(10, 40), {0, 0, 0, 255}, 0));
  // Drawing leaves the renderer blending, as every other draw expects.
  SDL_BlendMode mode;
  SDL_GetRenderDrawBlendMode(Graphics::Renderer(), &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
}

}  // namespace
