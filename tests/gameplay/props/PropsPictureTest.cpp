/*
 * Photographs one set of props twice, whole in props_before.png and broken or collected in
 * props_after.png, both in the build folder. Between the shots the test calls the props' own
 * methods directly, so no bullets or players are needed. The base fixture's zero gravity keeps the
 * loose things where they were placed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PropsFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/props/BalloonBehaviour.h"
#include "gameplay/props/CollectibleCoinBehaviour.h"
#include "gameplay/props/DestructibleBox.h"
#include "gameplay/props/DestructibleWall.h"
#include "gameplay/props/ExplosionBox.h"

namespace {

// The props drawn at the phone's size, whole and then broken, written next to the build for a look.
class PropsPicture : public propstest::PropsFixture {
 protected:
  PropsPicture() { graphics = engine::Graphics::Init(true, 540, 960, "props"); }
  ~PropsPicture() override {
    // The list of roots is copied so that the loop does not walk the scene's own list while
    // objects leave it, and the scene is emptied while graphics are still up.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(GetScene().Roots()))
      GetScene().DestroyNow(root);
    engine::Graphics::Shutdown();
  }

  std::string Shot(const char* name) {
    engine::Graphics::RenderFrame(GetScene());
    const std::string file = std::string(TS_BINARY_DIR) + "/" + name;
    EXPECT_TRUE(engine::Graphics::SavePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 5000u);
    return file;
  }

  bool graphics = false;
};

TEST_F(PropsPicture, PropsBeforeAndAfterBreaking) {
  ASSERT_TRUE(graphics);
  engine::GameObject* eye = GetScene().CreateObject("Camera");
  eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = 5.0f;
  camera->backgroundColor = {0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f, 1.0f};
  engine::GameObject* ground = GetScene().CreateObject("Ground");
  // The top of this one unit tall ground lies at -2.5. It has no collider for the first shot; it
  // is there to be seen, not to hold anything up.
  ground->GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
  auto* floor = ground->AddComponent<engine::SpriteRenderer>();
  floor->sprite = "Box";
  floor->drawMode = engine::SpriteDrawMode::Sized;
  floor->size = {6.0f, 1.0f};
  floor->color = {0x3A / 255.0f, 0x4A / 255.0f, 0x68 / 255.0f, 1.0f};

  engine::GameObject* box = Prop("DestructibleBox", {-1.6f, -2.0f});
  engine::GameObject* bomb = Prop("ExplosionBox", {0.0f, -2.05f});
  engine::GameObject* wall = Prop("DestructibleWall", {1.7f, -1.5f});
  Prop("BulletproofGlass", {-2.2f, 1.2f});
  engine::GameObject* drone = Prop("DroneBalloon", {0.0f, 2.0f});
  engine::GameObject* coin = Prop("Coin", {-0.8f, 0.4f});
  Prop("Coin", {0.0f, 0.4f});
  Prop("Coin", {0.8f, 0.4f});
  Prop("LooseCan", {1.0f, -2.2f});
  // Stops the balloon from drifting, so it is drawn in the same place before it is destroyed.
  drone->GetComponent<BalloonBehaviour>()->balloonVelocity = {};
  Frames(1);
  Shot("props_before.png");

  box->GetComponent<DestructibleBox>()->DestroyBox();
  bomb->GetComponent<ExplosionBox>()->explosionPower = 0.0f;  // the picture keeps everything in place
  bomb->GetComponent<ExplosionBox>()->Explode(0.0f);
  // Two hits damage the wall without removing it, as the count at the end confirms.
  for (int i = 0; i < 2; ++i) wall->GetComponent<DestructibleWall>()->OnWallHit();
  drone->GetComponent<BalloonBehaviour>()->DestroyBalloon();
  // The coin is told directly that something entered its zone, and the ground's new collider
  // merely serves as the argument. The other two coins stay for comparison.
  coin->GetComponent<CollectibleCoinBehaviour>()->OnZoneEnter(*ground->AddComponent<engine::BoxCollider2D>());
  // Eight frames are about 0.13 s, so the second picture shows the props shortly after they broke.
  Frames(8);
  Shot("props_after.png");
  // CountNamed looks at root objects only and skips those being destroyed, so a box on its way out
  // already counts as gone.
  EXPECT_EQ(CountNamed("DestructibleBox"), 0u);
  EXPECT_EQ(CountNamed("DestructibleWall"), 1u);
}

}  // namespace
