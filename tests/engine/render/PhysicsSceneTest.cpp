/*
 * Runs physics and rendering together, from a falling body to the pixels on the output. Block
 * gives an object a collider and a sprite of the same size, so what collides and what is drawn
 * coincide. The test advances the frame loop until the box has settled, checks its position, then
 * renders one frame and samples colours on and around the resting place.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Look.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

using rendertest::Rgba;

constexpr Color SKY{0.55f, 0.75f, 0.95f, 1.0f};
constexpr Color GRASS{0.2f, 0.6f, 0.25f, 1.0f};
constexpr Color RED{0.9f, 0.1f, 0.1f, 1.0f};

Rgba Expected(Color c) {
  return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
          static_cast<int>(c.b * 255 + 0.5f), 255};
}

class PhysicsSceneTest : public rendertest::RenderFixture {
 protected:
  GameObject* Block(const char* name, Vec2 at, Vec2 size, Color color) {
    GameObject* o = scene->CreateObject(name);
    o->GetTransform().SetPosition({at, 0});
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->sprite = "Box";
    sprite->drawMode = SpriteDrawMode::Sized;
    sprite->size = size;
    sprite->color = color;
    return o;
  }
};

// Bodies, colliders and sprites together: a red box falls onto a static ground and is drawn resting on it.
TEST_F(PhysicsSceneTest, AFallingBoxIsDrawnWhereItCameToRest) {
  Looks::Clear();
  PhysicsLayers::Global().Reset();
  GameObject* eye = scene->CreateObject("Camera");
  eye->GetTransform().SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<Camera>();
  camera->orthographicSize = 5;  // 10 units on 960 pixels: 96 pixels a unit, the origin at (270, 480)
  camera->backgroundColor = SKY;
  Block("Ground", {0, -3}, {8, 1}, GRASS);
  GameObject* box = Block("Box", {0, 2}, {1, 1}, RED);
  // Only the box gets a body, so it falls while the ground stays put.
  box->AddComponent<Rigidbody2D>();

  Frames(120);
  EXPECT_NEAR(box->GetTransform().Position().y, -2.0f, 0.05f);
  EXPECT_NEAR(box->GetTransform().Position().x, 0.0f, 0.01f);

  Graphics::RenderFrame(*scene);
  const std::string file = ::testing::TempDir() + "physics_scene.png";
  ASSERT_TRUE(Graphics::SavePng(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  struct Probe {
    const char* where;
    int x, y;
    Color color;
  };
  // The ground spans y -3.5 to -2.5, so the box rests centred at -2: its rows run from 480 + 1.5 *
  // 96 = 624 to 720, its columns from 222 to 318, and the ground goes on to row 816.
  const Probe probes[] = {
      {"box centre", 270, 672, RED},
      {"box just above the ground", 270, 715, RED},
      {"ground under the box", 270, 770, GRASS},
      {"ground beside the box", 120, 740, GRASS},
      {"above the box", 270, 600, SKY},
      {"beside the box", 180, 672, SKY},
      {"below the ground", 270, 830, SKY},
      {"top of the screen", 270, 40, SKY},
  };
  for (const Probe& p : probes) {
    const Rgba got = Pixel(p.x, p.y);
    EXPECT_TRUE(rendertest::Near(got, Expected(p.color))) << p.where << ": " << got;
  }
}

}  // namespace
