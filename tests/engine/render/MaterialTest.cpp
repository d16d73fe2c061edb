/*
 * Checks that renderers naming the same material share one object, so that a change through one
 * shows in the others, while a copy stays separate. The fixture writes a material file, builds a
 * row of sprites from a template and leaves the drawing to each test. Results are read both from
 * the material's values and from pixels of the rendered frame.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Look.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using rendertest::Rgba;

namespace {

// Three white squares side by side, 96 pixels a unit: the left two name the same material, the right one
// none; a sprite mesh under the same material sits below them.
class MaterialTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // The component types, the material file and the look must all exist before the template below
    // is instantiated, because it refers to them by name.
    RegisterEngineComponents(ComponentRegistry::Instance());
    data.Write("Materials/Glow.json", R"({"name": "Glow", "color": [1, 1, 1, 1], "floats": {"_scale": 2}})");
    Looks::Clear();
    Look white;
    white.name = "White";
    // Half a unit is 48 pixels, so squares one unit apart leave a gap and a sample at a centre
    // hits only one of them.
    white.size = {0.5f, 0.5f};
    Looks::Register(white);
    GameObject* cam = scene->CreateObject("Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    // The size of the view is left at its default, and Px depends on it: 960 pixels over 10 units
    // make 96 a unit. Black behind the squares makes a missing one show up as a wrong colour.
    cam->AddComponent<Camera>()->backgroundColor = Color::Black();
    auto t = Template::Parse("Row", "Prefabs/Row.json", R"({"children": [
      {"name": "A", "transform": {"position": [-1, 0]},
       "components": [{"type": "SpriteRenderer", "sprite": "White", "sharedMaterial": "Materials/Glow"}]},
      {"name": "B", "transform": {"position": [0, 0]},
       "components": [{"type": "SpriteRenderer", "sprite": "White", "sharedMaterial": "Materials/Glow"}]},
      {"name": "C", "transform": {"position": [1, 0]},
       "components": [{"type": "SpriteRenderer", "sprite": "White"}]},
      {"name": "D", "transform": {"position": [0, -1]},
       "components": [{"type": "SpriteMesh", "sharedMaterial": "Materials/Glow",
                       "parts": [{"name": "P", "look": "White", "size": [0.5, 0.5]}]}]}]})");
    ASSERT_TRUE(t);
    row = Instantiate(*t);
  }
  // Works for A, B and C only, since D carries a SpriteMesh and no SpriteRenderer.
  SpriteRenderer* Sprite(const char* name) const {
    return row->FindChild(name)->GetComponent<SpriteRenderer>();
  }
  // World (0, 0) is the centre of the 540 by 960 picture, and y is flipped: world (0, -1) becomes
  // pixel (270, 576).
  static Rgba Px(Vec2 world) {
    return Pixel(static_cast<int>(270 + world.x * 96), static_cast<int>(480 - world.y * 96));
  }

  // Capturing begins before SetUp, so lines logged while the row is loaded are held as well.
  test::LogCapture log;
  datatest::TempData data;
  GameObject* row = nullptr;
};

TEST_F(MaterialTest, RenderersNamingOneMaterialShareItsValuesAndItsTint) {
  ASSERT_TRUE(Sprite("A")->sharedMaterial);
  EXPECT_EQ(Sprite("A")->sharedMaterial, Sprite("B")->sharedMaterial);
  EXPECT_FALSE(Sprite("C")->sharedMaterial);
  EXPECT_FLOAT_EQ(Sprite("B")->sharedMaterial->GetFloat("_scale"), 2.0f);

  // Written through A and read through B, which works only if both hold the same object.
  Sprite("A")->sharedMaterial->SetFloat("_timeOffset", 7.5f);
  Sprite("A")->sharedMaterial->color = {1, 0, 0, 1};
  EXPECT_FLOAT_EQ(Sprite("B")->sharedMaterial->GetFloat("_timeOffset"), 7.5f);
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({-1, 0}), (Rgba{255, 0, 0, 255}));
  EXPECT_PRED2(rendertest::Near, Px({0, 0}), (Rgba{255, 0, 0, 255}));
  EXPECT_PRED2(rendertest::Near, Px({0, -1}), (Rgba{255, 0, 0, 255})) << "the sprite mesh";
  EXPECT_PRED2(rendertest::Near, Px({1, 0}), (Rgba{255, 255, 255, 255})) << "no material, no tint";
}

TEST_F(MaterialTest, ACopyIsSharedWithNothingAndWritesNoPath) {
  auto shared = Sprite("A")->sharedMaterial;
  auto copy = shared->Copy();
  copy->color = {0, 0, 1, 1};
  copy->SetFloat("_scale", 9.0f);
  // Only B gets the copy. A keeps the shared material and must stay white in the picture below.
  Sprite("B")->sharedMaterial = copy;
  EXPECT_FLOAT_EQ(shared->GetFloat("_scale"), 2.0f);
  EXPECT_EQ(Material::Shared("Materials/Glow"), shared) << "the asset still hands out the original";
  Graphics::RenderFrame(*scene);
  EXPECT_PRED2(rendertest::Near, Px({-1, 0}), (Rgba{255, 255, 255, 255}));
  EXPECT_PRED2(rendertest::Near, Px({0, 0}), (Rgba{0, 0, 255, 255}));

  OrderedJson written;
  // A shared material is written as the path it was loaded from. A copy has no path, so it is
  // written as null and its changed values are not saved.
  FieldCodec<std::shared_ptr<Material>>::Write(shared, written);
  EXPECT_EQ(written, "Materials/Glow");
  FieldCodec<std::shared_ptr<Material>>::Write(copy, written);
  EXPECT_TRUE(written.is_null());
}

TEST_F(MaterialTest, AMissingMaterialIsNoneAndSaidOnce) {
  EXPECT_FALSE(Material::Shared("Materials/Nowhere"));
  // Asked twice on purpose: both calls give nothing, but the log may name the material only once.
  EXPECT_FALSE(Material::Shared("Materials/Nowhere"));
  EXPECT_EQ(log.Count("material \"Materials/Nowhere\" not found"), 1);
  // An unset value reads as 0, so HasFloat is needed to tell it from a stored 0.
  EXPECT_FLOAT_EQ(Sprite("A")->sharedMaterial->GetFloat("_unset"), 0.0f);
  EXPECT_FALSE(Sprite("A")->sharedMaterial->HasFloat("_unset"));
}

}  // namespace
