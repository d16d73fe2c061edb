/*
 * Checks that the engine's render components can be filled from template JSON once they are
 * registered. The test parses inline JSON, instantiates it and compares the sprite renderer,
 * particle system and camera with the written values, then starts the particles by operation name.
 */
#include <gtest/gtest.h>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineRegistration.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

struct EngineRegistrationTest : enginetest::SceneFixture, ::testing::Test {
  // Must run before Parse, which needs the component types and fields to be known.
  void SetUp() override { RegisterEngineComponents(ComponentRegistry::Instance()); }
};

// The engine's own components can be written in templates under the names and fields designers use.
TEST_F(EngineRegistrationTest, RenderComponentsReadTheirFieldsFromTemplates) {
  auto t = Template::Parse("Crate", "Prefabs/Crate.json", R"({
    "components": [
      {"type": "SpriteRenderer", "sprite": "Box", "color": [1, 0, 0, 1], "drawMode": 2, "size": [2, 3],
       "sortingLayerName": "AlwaysTop", "sortingOrder": 4},
      {"type": "ParticleSystem", "bursts": [{"time": 0.5, "count": 3}], "playOnAwake": false}
    ],
    "children": [{"name": "Eye", "components": [{"type": "Camera", "orthographicSize": 8}]}]
  })");
  ASSERT_TRUE(t);
  GameObject* crate = Instantiate(*t);
  ASSERT_NE(crate, nullptr);
  auto* sprite = crate->GetComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->sprite, "Box");
  EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
  // The template writes the number 2, so the numeric values of this enum are part of the data
  // format.
  EXPECT_EQ(sprite->drawMode, SpriteDrawMode::Tiled);
  EXPECT_EQ(sprite->size, (Vec2{2, 3}));
  EXPECT_EQ(sprite->sortingLayerName, "AlwaysTop");
  EXPECT_EQ(sprite->sortingOrder, 4);
  auto* particles = crate->GetComponent<ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  // Asserted, not just expected, because the next line reads the first burst.
  ASSERT_EQ(particles->bursts.size(), 1u);
  EXPECT_EQ(particles->bursts[0].count, 3);
  EXPECT_FALSE(particles->playOnAwake);
  // With playOnAwake false, it is this call by name that sets the system playing.
  EXPECT_EQ(ComponentRegistry::Instance().Call(*particles, "Play"), ComponentRegistry::CallResult::Called);
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_FLOAT_EQ(crate->FindChild("Eye")->GetComponent<Camera>()->orthographicSize, 8.0f);
}

}  // namespace
