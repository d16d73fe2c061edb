/*
 * Checks how the world is drawn through a camera: placement, sorting, mirroring, rotation, tiling,
 * blending, masks and render textures. The fixture sets up one camera on black, and Sprite adds a
 * coloured shape at a world position. A test then renders a frame and probes pixels both where
 * colour is expected and where it must be missing. Several tests change the same sprite and render
 * again, so those steps depend on the state left before them.
 */
#include "engine/render/WorldPass.h"

#include <SDL_image.h>

#include "engine/render/Camera.h"
#include "engine/render/Look.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using rendertest::Rgba;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color GREEN{0, 1, 0, 1};
const Rgba BG{0, 0, 0, 255};

// 540x960 output, camera size 5: 96 pixels a unit, the world origin at pixel (270, 480).
class WorldPassTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    Looks::Clear();
    GameObject* o = scene->CreateObject("Camera");
    o->GetTransform().SetPosition({0, 0, -10});
    camera = o->AddComponent<Camera>();
    camera->backgroundColor = Color::Black();
  }
  // Makes a new object on each call and names it after the look. The renderer is returned so that
  // a test can set its mode, order or mask afterwards and reach the object through it.
  SpriteRenderer* Sprite(const char* look, Vec3 at, Color color, Vec3 scale = {1, 1, 1}) {
    GameObject* o = scene->CreateObject(look);
    o->GetTransform().SetPosition(at);
    o->GetTransform().SetLocalScale(scale);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = look;
    r->color = color;
    return r;
  }
  static Rgba Px(Vec2 world) {
    return Pixel(static_cast<int>(270 + world.x * 96), static_cast<int>(480 - world.y * 96));
  }
  // Belongs to the camera object in the scene, so it is valid only until the scene is reset in
  // TearDown.
  Camera* camera = nullptr;
};

TEST_F(WorldPassTest, ABoxACircleAndTheBackground) {
  camera->backgroundColor = {0, 1, 0, 1};
  // The box reaches 0.5 from its centre, so 0.45 is still inside its corner. The circle's corner
  // probe is 0.64 from its centre, outside the radius of 0.5.
  Sprite("Box", {0, 0, 0}, RED);
  Sprite("Circle", {1.5f, 2, 0}, BLUE);
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0, 0}), (Rgba{255, 0, 0, 255}));
  EXPECT_PRED2(rendertest::Near, Px({0.45f, -0.45f}), (Rgba{255, 0, 0, 255}));
  EXPECT_PRED2(rendertest::Near, Px({1.5f, 2}), (Rgba{0, 0, 255, 255}));
  // The circle's bounding-box corner is outside the circle.
  EXPECT_PRED2(rendertest::Near, Px({1.5f + 0.45f, 2 + 0.45f}), (Rgba{0, 255, 0, 255}));
  EXPECT_PRED2(rendertest::Near, Px({-2, -3}), (Rgba{0, 255, 0, 255}));

  // The screenshot reads the same picture.
  const std::string file = ::testing::TempDir() + "world_pass.png";
  ASSERT_TRUE(Graphics::SavePng(file));
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  // The loaded picture may have another pixel format, so it is converted before bytes are read by
  // position. Byte 0 of the pixel is then red and byte 2 blue.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  const Uint8* centre = static_cast<Uint8*>(rgba->pixels) + 480 * rgba->pitch + 270 * 4;
  EXPECT_EQ(centre[0], 255);
  EXPECT_EQ(centre[2], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

TEST_F(WorldPassTest, CameraPositionMovesTheWorld) {
  camera->GetTransform().SetPosition({2, 0, -10});
  Sprite("Box", {2, 0, 0}, RED);
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Pixel(270, 480), (Rgba{255, 0, 0, 255}));
  // One unit left of the centre, while the box reaches only 48 pixels.
  EXPECT_PRED2(rendertest::Near, Pixel(270 - 96, 480), BG);
}

TEST_F(WorldPassTest, SortingLayerThenOrderThenCreation) {
  // The red sprite a is created before the blue b, at the same place, so the centre pixel tells
  // which was drawn last. In the third case the layer wins although the orders, -100 against 100,
  // say the opposite. In the last, the unknown layer counts as Default, so 2 beats 1.
  struct Case {
    const char* name;
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    bool aOnTop;
  };
  const Case cases[] = {
      {"later created on top", "Default", 0, "Default", 0, false},
      {"higher order on top", "Default", 5, "Default", 1, true},
      {"layer beats order", "AlwaysTop", -100, "Default", 100, true},
      {"unknown layer sorts as Default", "Nowhere", 2, "Default", 1, true},
  };
  for (const Case& c : cases) {
    SpriteRenderer* a = Sprite("Box", {0, 0, 0}, RED);
    SpriteRenderer* b = Sprite("Box", {0, 0, 0}, BLUE);
    a->sortingLayerName = c.layerA;
    a->sortingOrder = c.orderA;
    b->sortingLayerName = c.layerB;
    b->sortingOrder = c.orderB;
    Graphics::RenderFrame(*scene);
    EXPECT_PRED2(rendertest::Near, Pixel(270, 480),
                 c.aOnTop ? (Rgba{255, 0, 0, 255}) : (Rgba{0, 0, 255, 255}))
        << c.name;
    // Both go at once, because the next case draws at the same place and no frame loop runs here
    // to clear them away.
    scene->DestroyNow(&a->Object());
    scene->DestroyNow(&b->Object());
  }
}

TEST_F(WorldPassTest, InactiveAndDisabledRenderersAreNotDrawn) {
  SpriteRenderer* hidden = Sprite("Box", {0, 0, 0}, RED);
  SpriteRenderer* off = Sprite("Box", {1, 0, 0}, RED);
  // One is hidden through its object and the other through the component alone; either must be
  // enough.
  hidden->Object().SetActive(false);
  off->SetEnabled(false);
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0, 0}), BG);
  EXPECT_PRED2(rendertest::Near, Px({1, 0}), BG);
}

TEST_F(WorldPassTest, MirroredByFlipByNegativeScaleAndByAYTurn) {
  // A right triangle with its upright side on the left: mirrored, that side is on the right.
  Look wedge;
  wedge.name = "Wedge";
  wedge.shape = ShapeKind::Polygon;
  // The points are scaled by the size of 2, so the corners are (-1, -1), (1, -1) and (-1, 1) and
  // the slope runs along x + y = 0. The left probe sums to -0.3 and is inside; the right one sums
  // to 1.3 and is outside.
  wedge.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};
  wedge.size = {2, 2};
  Looks::Register(wedge);
  const Vec2 left{-0.8f, 0.5f}, right{0.8f, 0.5f};

  SpriteRenderer* s = Sprite("Wedge", {0, 0, 0}, RED);
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px(left), (Rgba{255, 0, 0, 255}));
  EXPECT_PRED2(rendertest::Near, Px(right), BG);

  // Renders by itself, so the caller only has to set the mirroring first.
  auto expectMirrored = [&](const char* how) {
    Graphics::RenderFrame(*scene);
    EXPECT_PRED2(rendertest::Near, Px(left), BG) << how;
    EXPECT_PRED2(rendertest::Near, Px(right), (Rgba{255, 0, 0, 255})) << how;
  };
  s->flipX = true;
  expectMirrored("flipX");
  // Each way of mirroring is undone before the next, since two at once would cancel and show the
  // original picture.
  s->flipX = false;
  s->GetTransform().SetLocalScale({-1, 1, 1});
  expectMirrored("negative x scale");
  s->GetTransform().SetLocalScale({1, 1, 1});
  // After this turn the camera looks at the back of the sprite, which must still be drawn, only
  // mirrored.
  s->GetTransform().SetLocalEulerAngles({0, 180, 0});
  expectMirrored("y turned 180 degrees");
}

TEST_F(WorldPassTest, RotationTurnsTheShape) {
  SpriteRenderer* s = Sprite("Box", {0, 0, 0}, RED);
  s->drawMode = SpriteDrawMode::Sized;
  // A bar of 3 by 0.4 reaches 1.5 along its length but only 0.2 across, so a probe at 1.3 is
  // covered on one axis at a time and swaps with the quarter turn.
  s->size = {3, 0.4f};
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({1.3f, 0}), (Rgba{255, 0, 0, 255}));
  EXPECT_PRED2(rendertest::Near, Px({0, 1.3f}), BG);
  s->GetTransform().SetLocalEulerAngles({0, 0, 90});
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({1.3f, 0}), BG);
  EXPECT_PRED2(rendertest::Near, Px({0, 1.3f}), (Rgba{255, 0, 0, 255}));
}

TEST_F(WorldPassTest, TiledSpriteFillsExactlyItsSizeWithWholeTilesFromTheCorner) {
  // Tiles of 1x1 with an outline: tile edges are dark, tile middles light.
  Look tile;
  tile.name = "Tile";
  tile.fill = {1, 1, 1, 1};
  tile.outline = {0.2f, 0.2f, 0.2f, 1};
  tile.outlineWidth = 0.1f;
  Looks::Register(tile);
  SpriteRenderer* s = Sprite("Tile", {0, 0, 0}, Color::White());
  s->drawMode = SpriteDrawMode::Tiled;
  // The second tile's outline starts at -0.25, so a probe 0.02 further in reads 0.2 * 255 = 51.
  // The third tile would end at 1.75; cut at 1.25, it shows plain fill up to the cut.
  s->size = {2.5f, 1};  // from x -1.25 to 1.25: tiles start at -1.25, -0.25, 0.75 (cut at 1.25)
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({-0.75f, 0}), (Rgba{255, 255, 255, 255}));
  EXPECT_PRED2(rendertest::Near, Px({-0.25f + 0.02f, 0}), (Rgba{51, 51, 51, 255}));
  EXPECT_PRED2(rendertest::Near, Px({1.2f, 0}), (Rgba{255, 255, 255, 255}));  // the cut tile, no outline
  EXPECT_PRED2(rendertest::Near, Px({1.3f, 0}), BG);
  EXPECT_PRED2(rendertest::Near, Px({-1.3f, 0}), BG);
  EXPECT_PRED2(rendertest::Near, Px({0, 0.55f}), BG);
  EXPECT_EQ(s->DrawnSize(), (Vec2{2.5f, 1}));
}

TEST_F(WorldPassTest, TintAlphaBlendsOverTheBackground) {
  camera->backgroundColor = {0, 0, 1, 1};
  Sprite("Box", {0, 0, 0}, {1, 0, 0, 0.5f});
  Graphics::RenderFrame(*scene);
  // Half red over full blue leaves about half of each.
  EXPECT_PRED3(rendertest::NearWithin, Px({0, 0}), (Rgba{128, 0, 127, 255}), 3);
}

TEST_F(WorldPassTest, MaskedSpritesShowOnlyInsideTheNearestMask) {
  GameObject* holder = scene->CreateObject("Mask");
  auto* mask = holder->AddComponent<SpriteMask>();
  mask->shape = MaskShape::Circle;
  mask->size = {2, 2};
  SpriteRenderer* big = Sprite("Box", {0, 0, 0}, RED, {4, 4, 1});
  // The mask is looked for above the sprite in the hierarchy, so the sprite has to be put under
  // its holder.
  big->Object().SetParent(holder);
  big->maskInteraction = MaskInteraction::VisibleInsideMask;
  SpriteRenderer* loose = Sprite("Box", {3, 3, 0}, GREEN);
  loose->maskInteraction = MaskInteraction::VisibleInsideMask;  // no mask above it: hidden
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0, 0}), (Rgba{255, 0, 0, 255}));
  EXPECT_PRED2(rendertest::Near, Px({0.9f, 0}), (Rgba{255, 0, 0, 255}));
  // The circle has radius 1 and this point is 1.13 from its centre, while the box, scaled to 4,
  // reaches 2. The rectangle of the same size does contain it, which the second render checks.
  EXPECT_PRED2(rendertest::Near, Px({0.8f, 0.8f}), BG);  // inside the box, outside the circle
  EXPECT_PRED2(rendertest::Near, Px({1.5f, 0}), BG);
  EXPECT_PRED2(rendertest::Near, Px({3, 3}), BG);

  mask->shape = MaskShape::Rectangle;
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0.8f, 0.8f}), (Rgba{255, 0, 0, 255}));
  EXPECT_PRED2(rendertest::Near, Px({1.2f, 0}), BG);
}

TEST_F(WorldPassTest, ASecondCameraDrawsIntoItsRenderTexture) {
  GameObject* o = scene->CreateObject("Preview");
  // At x 100 the preview is far outside the main camera's view, which ends less than 3 units from
  // the origin.
  o->GetTransform().SetPosition({100, 0, -10});
  auto* preview = o->AddComponent<Camera>();
  // Two units fill 64 pixels, so the box covers 16 to 48 in both directions: (32, 32) is inside
  // it, and (2, 2) shows the cleared background with alpha 0.
  preview->orthographicSize = 1;
  preview->backgroundColor = Color::Clear();
  preview->targetTexture = std::make_shared<RenderTexture>(64, 64);
  Sprite("Box", {100, 0, 0}, BLUE);
  Graphics::RenderFrame(*scene);

  SDL_Renderer* r = Graphics::Renderer();
  // Pixels are read from the current render target, so the texture is made the target first. It
  // must be set back to null before Pixel is used below, or that would read the texture instead of
  // the output.
  SDL_SetRenderTarget(r, preview->targetTexture->Texture());
  auto read = [&](int x, int y) {
    Uint8 p[4];
    SDL_Rect rect{x, y, 1, 1};
    SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_RGBA32, p, 4);
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  const Rgba centre = read(32, 32), corner = read(2, 2);
  SDL_SetRenderTarget(r, nullptr);
  EXPECT_PRED2(rendertest::Near, centre, (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(corner.a, 0);
  // The main camera does not see it.
  EXPECT_PRED2(rendertest::Near, Pixel(270, 480), BG);
}

}  // namespace
