/*
 * Draws sprite meshes, lines, text and spline grounds one at a time and checks them by probing
 * pixels at world positions. The fixture registers a red and a blue look and a camera on black, so
 * a probe has three clearly different answers. Tests change a component, render again and probe
 * again; a change is not on the output until RenderFrame has run. The last test needs no renderer
 * and checks how colours are parsed from JSON.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Look.h"
#include "engine/render/SplineGround.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using rendertest::Rgba;

namespace {

const Rgba BG{0, 0, 0, 255};
const Rgba RED{255, 0, 0, 255};
const Rgba BLUE{0, 0, 255, 255};

// 96 pixels a unit, the origin at pixel (270, 480).
class RenderersTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    Looks::Clear();
    Look red;
    red.name = "Red";
    red.fill = {1, 0, 0, 1};
    Looks::Register(red);
    // Blue starts as a copy of Red, so whatever is not set below stays the same in both.
    Look blue = red;
    blue.name = "Blue";
    blue.fill = {0, 0, 1, 1};
    blue.shape = ShapeKind::Circle;
    Looks::Register(blue);
    GameObject* o = scene->CreateObject("Camera");
    o->GetTransform().SetPosition({0, 0, -10});
    o->AddComponent<Camera>()->backgroundColor = Color::Black();
  }
  static Rgba Px(Vec2 world) {
    // World y points up and pixel rows count down, hence the minus: (0, 1) is read at (270, 384).
    // The factor 96 relies on the camera's default size, since SetUp sets only its background.
    return Pixel(static_cast<int>(270 + world.x * 96), static_cast<int>(480 - world.y * 96));
  }
};

TEST_F(RenderersTest, SpriteMeshPartsSwapByNameAndFade) {
  GameObject* bone = scene->CreateObject("Forearm");
  bone->GetTransform().SetLocalEulerAngles({0, 0, 90});
  auto* mesh = bone->AddComponent<SpriteMesh>();
  // The bone is turned by 90 degrees, so an offset of (1, 0) lands at world (0, 1) and one of (-1,
  // 0) at (0, -1). Without the turn the arm would cover (1, 0), which is probed as background.
  mesh->parts = {{"Arm", "Red", {1, 0}, {0.5f, 0.5f}, 0}, {"Glove", "Red", {-1, 0}, {0.5f, 0.5f}, 0}};
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0, 1}), RED);  // the bone's turn carries its parts
  EXPECT_PRED2(rendertest::Near, Px({1, 0}), BG);

  SkinAtlas atlas = *SkinAtlas::FromJson(
      OrderedJson::parse(R"({"name": "Blue", "parts": {"Glove": "Blue", "Hat": "Blue"}})"));
  // The atlas names Glove and Hat, the mesh has Arm and Glove: only Glove is in both, so the count
  // is 1 and Arm stays red. A part name the mesh lacks makes SetPart return false.
  EXPECT_EQ(mesh->SwapAll(atlas), 1);
  EXPECT_FALSE(mesh->SetPart("Tail", "Blue"));
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0, 1}), RED);
  EXPECT_PRED2(rendertest::Near, Px({0, -1}), BLUE);

  // Half of red 255 over black gives about 128, so the mesh's alpha reaches the parts' colour.
  mesh->alpha = 0.5f;
  Graphics::RenderFrame(*scene);
  EXPECT_PRED3(rendertest::NearWithin, Px({0, 1}), (Rgba{128, 0, 0, 255}), 3);
}

TEST_F(RenderersTest, LinesSolidDottedAndInLocalSpace) {
  GameObject* o = scene->CreateObject("Line");
  o->GetTransform().SetPosition({0, 1, 0});
  auto* line = o->AddComponent<LineRenderer>();
  // An L of two segments in world space: the object's own y of 1 must not move it yet. A width of
  // 0.2 reaches 0.1 to either side, so the probe at y 0.2 is just clear of the line.
  line->points = {{-2, 0, 0}, {0, 0, 0}, {0, -2, 0}};
  line->width = 0.2f;
  line->color = {1, 0, 0, 1};
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({-1, 0}), RED);
  EXPECT_PRED2(rendertest::Near, Px({0, -1}), RED);
  EXPECT_PRED2(rendertest::Near, Px({-1, 0.2f}), BG);

  line->useWorldSpace = false;  // now lifted by the object's position
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({-1, 1}), RED);
  EXPECT_PRED2(rendertest::Near, Px({-1, 0}), BG);

  line->useWorldSpace = true;
  line->dotted = true;
  line->dotSpacing = 0.5f;
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({-1.5f, 0}), RED);  // a dot every 0.5 from the start
  // Halfway between the dots at -1.5 and -1.25 - 0.25 + 0.5 = -1: with a width of 0.2 neither dot
  // reaches this far.
  EXPECT_PRED2(rendertest::Near, Px({-1.25f, 0}), BG);
  line->dotSpacing = 0;  // must not hang
  Graphics::RenderFrame(*scene);
}

TEST_F(RenderersTest, TextIsDrawnInItsColourAndSortedWithSprites) {
  GameObject* o = scene->CreateObject("Label");
  auto* text = o->AddComponent<TextMesh>();
  text->text = "\xE2\x96\x88\xE2\x96\x88";  // two full blocks: solid ink to probe
  text->fontSize = 1.0f;
  text->color = {0, 0, 1, 1};
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0, 0}), BLUE);
  EXPECT_PRED2(rendertest::Near, Px({0, 1.5f}), BG);

  // The box is created after the label and covers it while both sort alike; moving the text to the
  // AlwaysTop layer then brings it back in front.
  GameObject* box = scene->CreateObject("Box");
  auto* r = box->AddComponent<SpriteRenderer>();
  r->sprite = "Red";
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0, 0}), RED);
  text->sortingLayerName = "AlwaysTop";
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0, 0}), BLUE);
}

// The texture is kept between frames: every change of what it shows must show.
TEST_F(RenderersTest, KeptTextFollowsEachChangeOfTextColourSizeWrapAndAlpha) {
  GameObject* o = scene->CreateObject("Label");
  auto* text = o->AddComponent<TextMesh>();
  const std::string block = "\xE2\x96\x88";  // a full block: solid ink to probe
  text->text = block;
  text->fontSize = 1.0f;
  text->color = {0, 0, 1, 1};
  Graphics::RenderFrame(*scene);
  ASSERT_PRED2(rendertest::Near, Px({0, 0}), BLUE);
  ASSERT_PRED2(rendertest::Near, Px({0.9f, 0}), BG);
  // The steps build on each other, so their order matters. One block does not reach x 0.9 but
  // three do; at size 0.3 the three shrink away from it. Wrapping at 0.4 stacks them into three
  // lines that reach y 0.3, and going back to one block leaves that height empty. The last step
  // makes the text transparent where it had ink.
  const struct {
    const char* change;
    std::function<void()> apply;
    Vec2 probe;
    rendertest::Rgba expected;
  } steps[] = {
      {"longer text", [&] { text->text = block + block + block; }, {0.9f, 0}, BLUE},
      {"colour",
       [&] {
         text->color = {1, 0, 0, 1};
       },
       {0.9f, 0},
       RED},
      {"size", [&] { text->fontSize = 0.3f; }, {0.9f, 0}, BG},
      {"wrap onto three lines", [&] { text->wrapWidth = 0.4f; }, {0, 0.3f}, RED},
      {"shorter text", [&] { text->text = block; }, {0, 0.3f}, BG},
      {"alpha", [&] { text->color.a = 0.0f; }, {0, 0}, BG},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    // The change is applied to the same component that drew the previous frame, so a stale texture
    // would show up at the probe.
    step.apply();
    Graphics::RenderFrame(*scene);
    EXPECT_PRED2(rendertest::Near, Px(step.probe), step.expected);
  }
}

TEST_F(RenderersTest, SplineGroundFillsBelowTheCurveWithAnEdgeAndSwapsProfile) {
  Look grass;
  grass.name = "Grass";
  // Fill and outline get different colours so that a probe can tell the edge band from the body
  // below it.
  grass.fill = {0, 0, 1, 1};
  grass.outline = {1, 0, 0, 1};
  Looks::Register(grass);
  GameObject* o = scene->CreateObject("Ground");
  auto* ground = o->AddComponent<SplineGround>();
  ground->points = {{-3, 0}, {0, 1}, {3, 0}};
  ground->profile = {"Grass", 0.2f};
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0, 1}), RED);  // the edge band on the curve
  EXPECT_PRED2(rendertest::Near, Px({0, 0}), BLUE);
  EXPECT_PRED2(rendertest::Near, Px({0, -3}), BLUE);
  EXPECT_PRED2(rendertest::Near, Px({0, 1.3f}), BG);
  const auto curve = ground->SmoothedPoints();
  // Smoothing may add points between the given ones but has to keep both ends exactly, hence the
  // comparison without a tolerance.
  EXPECT_EQ(curve.front(), (Vec2{-3, 0}));
  EXPECT_EQ(curve.back(), (Vec2{3, 0}));

  // A band covers only a strip along the curve: the crest at (0, 1) stays red, while (0, 0),
  // filled before, is now background.
  ground->fillMode = SplineFill::Band;
  ground->SetProfile({"Red", 0.4f});
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0, 1}), RED);
  EXPECT_PRED2(rendertest::Near, Px({0, 0}), BG);
}

TEST_F(RenderersTest, LooksComeFromTheDataTableAndUnknownOnesDrawNothing) {
  // The fixture cleared the looks and registered only Red and Blue, so this one has to come from
  // the data.
  const Look* panel = Looks::Get("RoundedPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->shape, ShapeKind::RoundedPanel);
  EXPECT_GT(panel->outlineWidth, 0.0f);
  EXPECT_EQ(Looks::Get("../secrets"), nullptr);
  EXPECT_EQ(Looks::Get("NoSuchLook"), nullptr);
  GameObject* o = scene->CreateObject("Ghost");
  // A missing look is not an error for the renderer: the frame is drawn and the object leaves no
  // mark.
  o->AddComponent<SpriteRenderer>()->sprite = "NoSuchLook";
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({0, 0}), BG);
}

TEST(LookColourTest, ParsesHexAndArraysAndKeepsTheFallbackOtherwise) {
  const Color fallback{0.5f, 0.5f, 0.5f, 0.5f};
  struct Case {
    const char* json;
    Color expected;
  };
  // The raw strings hold JSON, so the inner quotes make a string value. Six hex digits or three
  // numbers mean alpha 1; eight digits carry alpha last, where 80 is 128, or 128 / 255. A bad
  // digit, a colour word or a bare number returns the whole fallback.
  for (const Case& c : {Case{R"("#FF0000")", {1, 0, 0, 1}}, Case{R"("#00FF0080")", {0, 1, 0, 128 / 255.0f}},
                        Case{R"([0.2, 0.4, 0.6])", {0.2f, 0.4f, 0.6f, 1}}, Case{R"("#XYZ123")", fallback},
                        Case{R"("red")", fallback}, Case{R"(12)", fallback}}) {
    const Color got = ParseColor(OrderedJson::parse(c.json), fallback);
    EXPECT_NEAR(got.r, c.expected.r, 1e-3f) << c.json;
    EXPECT_NEAR(got.g, c.expected.g, 1e-3f) << c.json;
    EXPECT_NEAR(got.a, c.expected.a, 1e-3f) << c.json;
  }
}

}  // namespace
