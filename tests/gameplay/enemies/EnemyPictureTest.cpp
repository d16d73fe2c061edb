/*
 * Draws a small scene of two standing enemies and one shot from above, and saves it as a PNG in
 * the build directory. Graphics is started before the scene is filled and shut down after the
 * scene is emptied. The asserts cover the death, the ragdoll and the size of the file; how the
 * picture looks is left to a person.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EnemyFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

using namespace engine;
using enemiestest::EnemyFixture;

namespace {

// Two enemies standing and one just shot down, bleeding, drawn at the phone's size next to the build.
class EnemyPicture : public EnemyFixture {
 protected:
  // A fatal gtest assertion cannot be used in a constructor, so the result is kept and the test
  // asserts it first.
  EnemyPicture() { graphics = Graphics::Init(true, 540, 960, "enemies"); }
  ~EnemyPicture() override {
    // The objects go first, while graphics is still running for any renderer that is being torn
    // down.
    for (GameObject* root : std::vector<GameObject*>(GetScene().Roots())) GetScene().DestroyNow(root);
    Graphics::Shutdown();
  }
  bool graphics = false;
};

TEST_F(EnemyPicture, TwoStandingAndOneShotDown) {
  ASSERT_TRUE(graphics);
  Room(4.0f);
  Camera::Main()->backgroundColor = {0x3A / 255.0f, 0x4D / 255.0f, 0x70 / 255.0f, 1};
  GameObject* ground = Ground(-1.0f, 2.6f);
  auto* look = ground->AddComponent<SpriteRenderer>();
  look->sprite = "PropMetalWall";
  look->drawMode = SpriteDrawMode::Sized;
  look->size = {5.2f, 1.0f};
  Enemy({-1.6f, 0.0f});
  Enemy({1.6f, 0.0f});
  GameObject* shot = Enemy({0.0f, 0.0f});
  Frames(2);
  // The path leans right as it falls: from x = -0.8 at height 3 it is near x = 0 at chest height,
  // so it meets the middle enemy.
  Fire({-0.8f, 3.0f}, {0.3f, -1});
  for (int i = 0; i < 20 && hub->causes.empty(); ++i) Frames(1);
  // These extra frames let the body begin to fall before it is drawn.
  Frames(16);
  ASSERT_EQ(hub->causes, std::vector<DeathCause>{DeathCause::Bullet});
  EXPECT_TRUE(shot->GetComponent<Ragdoll2D>()->RagdollEnabled());
  Graphics::RenderFrame(GetScene());
  const std::string file = std::string(TS_BINARY_DIR) + "/enemies_standing_and_shot.png";
  EXPECT_TRUE(Graphics::SavePng(file));
  EXPECT_GT(std::filesystem::file_size(file), 5000u);
}

}  // namespace
