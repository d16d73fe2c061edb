/*
 * Stages one scene with a bouncing bullet, a counting grenade and a bursting one, and saves it as
 * a PNG. Props are held still, the bullet is fired and the blast is set off a few frames later, so
 * that both are in progress when the frame is drawn. A few checks on state accompany the picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShotsFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "gameplay/player/GrenadeCountdown.h"

using namespace engine;

namespace {

// A bullet's path through walls and a deflector, and grenades counting down and bursting, drawn at the
// phone's size next to the build for a look.
class ShotsPicture : public playertest::ShotsFixture {
 protected:
  ShotsPicture() {
    graphics = Graphics::Init(true, 540, 960, "shots");
    // Shows 10 m of height and 10 x 540 / 960 = 5.625 m of width, so the side walls, whose outer
    // faces are at x 2.8 and -2.8, just fit.
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = {0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f, 1.0f};
  }
  ~ShotsPicture() override {
    // The scene belongs to the base fixture and would outlive this body, so its objects are
    // destroyed while graphics still run. The list is copied because destroying a root changes the
    // original.
    for (GameObject* root : std::vector<GameObject*>(world.scene.Roots())) world.scene.DestroyNow(root);
    Graphics::Shutdown();
  }
  void MetalWall(Vec2 centre, Vec2 size) {
    GameObject* wall = Wall(centre, size);
    auto* look = wall->AddComponent<SpriteRenderer>();
    look->sprite = "PropMetalWall";
    look->drawMode = SpriteDrawMode::Sized;
    look->size = size;
  }
  std::string Shot(const char* name) {
    Graphics::RenderFrame(world.scene);
    const std::string file = std::string(TS_BINARY_DIR) + "/" + name;
    EXPECT_TRUE(Graphics::SavePng(file));
    // A nearly uniform picture compresses to very little, so the size tells a drawn scene from an
    // empty one.
    EXPECT_GT(std::filesystem::file_size(file), 5000u);
    return file;
  }
  bool graphics = false;
};

TEST_F(ShotsPicture, BulletPathAndAGrenadeMidBlast) {
  ASSERT_TRUE(graphics);
  MetalWall({0.0f, -4.2f}, {5.6f, 0.4f});
  MetalWall({-2.6f, 0.0f}, {0.4f, 8.8f});
  MetalWall({2.6f, 0.0f}, {0.4f, 8.8f});
  Weapon("Deflector", {1.2f, 2.6f});
  Weapon("Chair", {-1.3f, -3.5f})->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);

  GrenadeBehaviour* waiting = Weapon("CountdownGrenade", {-1.2f, 1.2f})->GetComponent<GrenadeBehaviour>();
  // Gravity is on in this scene; a static body keeps the grenade where it was placed.
  waiting->PhysicalBody()->SetBodyType(RigidbodyType2D::Static);
  GrenadeBehaviour* bursting = Weapon("ClusterGrenade", {0.6f, -2.2f})->GetComponent<GrenadeBehaviour>();
  bursting->PhysicalBody()->SetBodyType(RigidbodyType2D::Static);
  Frames(30);
  BulletBehaviour* bullet = FireBullet({-1.8f, -1.0f}, {0.8f, 0.6f});
  // The bullet flies for 6 + 8 = 14 frames, about 0.23 s, so particles living 0.7 s still mark its
  // whole path.
  bullet->Object().FindChild("Trail")->GetComponent<ParticleSystem>()->startLifetime = 0.7f;
  Frames(6);
  bursting->Explode();
  Frames(8);
  Shot("shots_path_and_blast.png");
  // 44 frames have passed, about 0.73 s, so the countdown has not yet left its first number.
  EXPECT_EQ(waiting->grenadeCountdown->text->text, "3");
  EXPECT_GE(bullet->bulletCollisionsCount, 1);
}

}  // namespace
