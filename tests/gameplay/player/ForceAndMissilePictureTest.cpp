/*
 * Plays the force grab and the steered missile in a small room and saves one PNG of each, besides
 * checking that the grab took hold and that the missile was set off. The fixture opens the
 * graphics and builds the room, each test stages its scene and runs frames, and Shot renders and
 * writes the picture. Graphics have to be up before Shot is called, so both tests assert that
 * first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../enemies/EnemyFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/player/CharacterForce.h"
#include "gameplay/player/ProjectileShooter.h"

using namespace engine;

namespace {

// A force grab and a missile in flight, drawn at the phone's size next to the build for a look.
class ForceAndMissilePicture : public enemiestest::EnemyFixture {
 protected:
  ForceAndMissilePicture() {
    UiScreen::SetSizeOverride(540, 960);
    // The loop's input hook is replaced by one that just begins the input frame, and the pointer
    // events come from the tests' own Queue calls.
    world.loop.sampleInput = [] { Input::BeginFrame(); };
    graphics = Graphics::Init(true, 540, 960, "force");
    Room(5.0f);
    Camera::Main()->backgroundColor = {0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f, 1.0f};
    Floor();
  }
  ~ForceAndMissilePicture() override {
    // The roots are copied first because DestroyNow changes the scene's list, and the objects go
    // while the graphics are still up.
    for (GameObject* root : std::vector<GameObject*>(GetScene().Roots())) GetScene().DestroyNow(root);
    Graphics::Shutdown();
  }
  void Floor() {
    GameObject* floor = Ground(-3.0f, 4.0f);
    auto* look = floor->AddComponent<SpriteRenderer>();
    look->sprite = "PropMetalWall";
    look->drawMode = SpriteDrawMode::Sized;
    look->size = {8.0f, 1.0f};
  }
  std::string Shot(const char* name) {
    Graphics::RenderFrame(GetScene());
    const std::string file = std::string(TS_BINARY_DIR) + "/" + name;
    EXPECT_TRUE(Graphics::SavePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 5000u);
    return file;
  }
  bool graphics = false;
};

TEST_F(ForceAndMissilePicture, AGrabbedEnemyHeldBeforeTheCharacter) {
  ASSERT_TRUE(graphics);
  GameObject* character = Instantiate("Prefabs/Player/PlayerForce", nullptr, Vec3(-1.6f, -2.2f, 0.0f));
  auto* force = character->GetComponent<ForceMode::CharacterForce>();
  GameObject* enemy = Enemy({1.6f, -2.2f}, "Prefabs/Enemies/EnemyForceStandard");
  Instantiate("Prefabs/Props/ForceCrate", nullptr, Vec3(0.4f, -2.65f, 0.0f));
  Frames(10);
  const Vec2 aim = enemy->GetTransform().Position().XY() + Vec2{0.0f, 0.6f} -
                   force->aimPoint.Get()->GetTransform().Position().XY();
  force->OnAimBegin({aim, 0.0f});
  force->OnAimEnd({aim, 0.0f});
  Frames(50);
  Shot("force_grab.png");
  ASSERT_NE(force->Target(), nullptr);
  EXPECT_LT(Distance(force->Target()->Position(), force->aimTarget.Get()->GetTransform().Position().XY()),
            0.6f);
}

TEST_F(ForceAndMissilePicture, AMissileSteeredUpAndOver) {
  ASSERT_TRUE(graphics);
  NoGravity();
  GameObject* character = Instantiate("Prefabs/Player/PlayerMissile", nullptr, Vec3(-1.6f, -2.2f, 0.0f));
  Enemy({1.8f, -2.2f});
  Frames(2);
  // The pad's centre on the 540x960 output: the bottom middle, 150 pixels up.
  const Vec2 pad{540.0f, 1620.0f};
  // Pointer positions are on twice the output's scale with y growing downwards: the centre at 270
  // and 960 - 150 = 810 doubles to 540 and 1620. A negative y offset therefore steers up, first
  // steeply, then nearly level to the right.
  Input::QueuePointerDown(pad + Vec2{60.0f, -120.0f});
  Frames(12);
  Input::QueuePointerMove(pad + Vec2{150.0f, -40.0f});
  Frames(4);
  Shot("missile_steered.png");
  auto* shooter = character->GetComponent<ProjectileShooter>();
  ASSERT_NE(shooter->Projectile.Get(), nullptr);
  EXPECT_TRUE(shooter->Projectile.Get()->setOff);
}

}  // namespace
