/*
 * Renders one composed panel through the whole interface path, saves it as a PNG, loads the file
 * again and compares a few pixels with the colours that were set. The fixture opens headless
 * graphics at 540x960, so the reference layout is drawn at half scale. The panel is built from
 * nested elements, one frame of logic settles it, and then it is drawn. The checks cover flat
 * colours, a partly filled bar and a disabled button; the texts and icons are drawn but not
 * compared.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <string>

#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// A test panel drawn headless at half the reference size: texts (a size tag, an inline sprite, best
// fit), a radial and a horizontal fill, a button and a row laid out by a group.
struct ScreenshotTest : enginetest::UiFixture, ::testing::Test {
  // The override and the graphics size must agree, because the pixel formula in the test relies on
  // a scale of exactly one half.
  ScreenshotTest() {
    UiScreen::SetSizeOverride(540, 960);
    Graphics::Init(true, 540, 960, "test");
  }
  ~ScreenshotTest() override { Graphics::Shutdown(); }

  // Positions are relative to the parent's centre with y up. The text is returned so that callers
  // can set further options.
  Text* Label(GameObject* parent, Vec2 at, Vec2 size, const std::string& s, int fontSize, Color c) {
    auto* t = MakeElement(parent, at, size, "Text")->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    t->color = c;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
  }

  static SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    // Needs four bytes per pixel in R, G, B, A order. Rows are stepped by pitch, which is in bytes
    // and may include padding. Coordinates are not checked, so they must lie inside the surface.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

}  // namespace

TEST_F(ScreenshotTest, TestPanelRendersToPng) {
  GameObject* canvas = MakeCanvas();
  Image* backdrop = MakeImage(canvas, {}, {}, "Backdrop");
  // Makes the backdrop fill the canvas, which is why it was created without a size.
  RequireRect(backdrop->Object()).Stretch();
  backdrop->color = {0.10f, 0.12f, 0.20f, 1.0f};

  Image* panel = MakeImage(canvas, {0, 40}, {900, 1500}, "Panel");
  panel->sprite = UiSprite::RoundedBox(900, 1500, 60);
  panel->color = {0.95f, 0.93f, 0.88f, 1.0f};
  GameObject* p = &panel->Object();

  Label(p, {0, 620}, {800, 140}, "LEVEL COMPLETE", 80, {0.85f, 0.35f, 0.15f, 1.0f})->bold = true;
  Text* fitted = Label(p, {0, 500}, {700, 80}, "Best fit shrinks this long line to stay inside its box", 80,
                       {0.3f, 0.3f, 0.35f, 1.0f});
  // The size may now drop from 80 towards 20 until the line fits the 700 by 80 box.
  fitted->bestFit = true;
  fitted->minSize = 20;
  fitted->maxSize = 80;

  // The radial timer of the HUD: a ring that empties clockwise from the top.
  Image* ringBack = MakeImage(p, {-200, 220}, {300, 300}, "RingBack");
  ringBack->sprite = UiSprite::Circle(300);
  ringBack->color = {0.80f, 0.78f, 0.74f, 1.0f};
  Image* ring = MakeImage(p, {-200, 220}, {300, 300}, "Ring");
  ring->sprite = UiSprite::Circle(300);
  ring->color = {0.20f, 0.65f, 0.35f, 1.0f};
  ring->type = Image::Type::Filled;
  ring->fillMethod = Image::FillMethod::Radial360;
  ring->fillOrigin = 2;
  // 0.65 keeps 234 of 360 degrees, and RingBack shows through the rest.
  ring->fillAmount = 0.65f;
  Label(&ring->Object(), {0, 0}, {260, 140}, "29<size=40>s</size>", 100, {1, 1, 1, 1})->bold = true;

  // The progress bar of the win panel.
  Image* barBack = MakeImage(p, {180, 220}, {360, 60}, "BarBack");
  barBack->color = {0.80f, 0.78f, 0.74f, 1.0f};
  Image* bar = MakeImage(p, {180, 220}, {360, 60}, "Bar");
  bar->color = {0.95f, 0.70f, 0.10f, 1.0f};
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  // The bar spans x 0 to 360 in the panel, so a third of it ends near 119. BarBack has the same
  // rectangle and is drawn earlier, so it shows beyond that.
  bar->fillAmount = 0.33f;
  Label(p, {180, 300}, {360, 80}, "33%", 56, {0.3f, 0.3f, 0.35f, 1.0f});

  Text* coins =
      Label(p, {0, -20}, {700, 100}, "+120 <sprite index=\"0\">  x7", 70, {0.3f, 0.3f, 0.35f, 1.0f});
  auto coin = UiSprite::Circle(64);
  // The colour mod applies during a blit and leaves the coin's own pixels unchanged, so the coin
  // is blitted to a new surface to get a gold copy.
  SDL_SetSurfaceColorMod(coin->Surface(), 255, 200, 40);
  SDL_Surface* gold = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_BlitSurface(coin->Surface(), nullptr, gold, nullptr);
  // The first entry, which is what index 0 in the text's sprite tag refers to. It is added before
  // the frame is drawn.
  coins->spriteAsset.push_back(std::make_shared<UiSprite>(gold, "coin"));

  // Ammunition icons in a row.
  GameObject* row = MakeElement(p, {0, -200}, {700, 100}, "Row");
  auto* layout = row->AddComponent<HorizontalLayoutGroup>();
  layout->spacing = 20;
  layout->childAlignment = TextAnchor::MiddleCenter;
  // Six icons of 80 with five gaps of 20 take 580 of the row's 700 units. The icons get no
  // position of their own, as the group places them.
  for (int i = 0; i < 6; ++i) {
    Image* icon = MakeImage(row, {}, {80, 80}, "Icon");
    icon->sprite = UiSprite::Circle(80);
    icon->color = i < 4 ? Color{0.85f, 0.35f, 0.15f, 1.0f} : Color{0.75f, 0.72f, 0.68f, 1.0f};
  }

  Image* next = MakeImage(p, {0, -520}, {520, 160}, "Next");
  next->sprite = UiSprite::RoundedBox(520, 160, 50);
  next->color = {0.20f, 0.55f, 0.90f, 1.0f};
  next->Object().AddComponent<Button>();
  Label(&next->Object(), {0, 0}, {480, 140}, "NEXT", 72, {1, 1, 1, 1})->bold = true;
  Image* disabled = MakeImage(p, {0, -330}, {420, 120}, "Double");
  disabled->sprite = UiSprite::RoundedBox(420, 120, 40);
  disabled->color = {0.20f, 0.55f, 0.90f, 1.0f};
  disabled->Object().AddComponent<Button>()->interactable = false;
  Label(&disabled->Object(), {0, 0}, {400, 100}, "x2 coins", 52, {1, 1, 1, 1});

  // A frame must run before drawing, so that the row is laid out and the buttons have applied
  // their tints.
  Frames(1);
  Graphics::RenderFrame(scene);
  const std::string file = std::string(TS_BINARY_DIR) + "/ui_test_panel.png";
  ASSERT_TRUE(Graphics::SavePng(file));

  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  // The loader may return another pixel format, while PixelAt reads four-byte RGBA.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(shot);
  // Half scale: interface point (x, y) from the centre is pixel (270 + x/2, 480 - y/2).
  auto at = [&](float x, float y) {
    return PixelAt(rgba, static_cast<int>(270 + x / 2), static_cast<int>(480 - y / 2));
  };
  // The button's centre is at 40 - 520 = -480, so this point is inside it and to the left of the
  // word. Blue 0.90 * 255 is about 230 and red 0.20 * 255 is 51.
  const SDL_Color button = at(-200, -40 - 520 + 60);
  EXPECT_NEAR(button.b, 230, 6);
  EXPECT_NEAR(button.r, 51, 6);
  // The bar's centre is at y 40 + 220 = 260. x 30 lies in the filled third, while x 330 shows
  // BarBack with blue 0.74 * 255, about 189.
  const SDL_Color filledBar = at(180 - 150, 260);
  const SDL_Color emptyBar = at(180 + 150, 260);
  EXPECT_GT(filledBar.r, 220);
  EXPECT_LT(filledBar.b, 60);
  EXPECT_NEAR(emptyBar.b, 189, 6);
  // The panel ends at x -450, so this point shows the backdrop, with blue 0.20 * 255 = 51.
  const SDL_Color backdropPixel = at(-500, 900);
  EXPECT_NEAR(backdropPixel.b, 51, 3);
  // The disabled button is tinted and half transparent over the panel.
  const SDL_Color dim = at(-150, -290);
  // Red lies between the button's 51 and the panel's 242, which shows the transparency. Blue is
  // below both 230 and 224, which blending alone could not give, so the tint must have darkened
  // it.
  EXPECT_NEAR(dim.r, 141, 6);
  EXPECT_NEAR(dim.b, 202, 6);
  SDL_FreeSurface(rgba);
}
