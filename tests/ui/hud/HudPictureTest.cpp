/*
 * Renders the live HUD to PNG files for two set-ups and checks that each picture is written and is
 * not trivially small. Graphics come up before the scene gets its camera. Each half builds a HUD,
 * hands it bullets and a status row, lets it run, plays some shots and coins, then saves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "TestBosses.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "ui/hud/CoinsCounter.h"

namespace {

// The HUD drawn at the phone's full size over a plain level background, written next to the build for
// a look: a gun level part way through, and a boss level with grenades.
class HudPicture : public hudtest::HudFixture {
 protected:
  HudPicture() {
    graphics = engine::Graphics::Init(true, 1080, 1920, "hud");
    engine::GameObject* eye = GetScene().CreateObject("Main Camera");
    eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = 6.0f;
    camera->backgroundColor = {0x4C / 255.0f, 0x60 / 255.0f, 0x85 / 255.0f, 1.0f};
    std::filesystem::create_directories(OUT);
  }
  ~HudPicture() override {
    // Copied because destroying a root changes the scene's own list; the objects go before the
    // graphics shut down.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(GetScene().Roots()))
      GetScene().DestroyNow(root);
    engine::Graphics::Shutdown();
  }

  void Shot(const std::string& name) {
    engine::Graphics::RenderFrame(GetScene());
    const std::string file = OUT + name + ".png";
    ASSERT_TRUE(engine::Graphics::SavePng(file)) << file;
    EXPECT_GT(std::filesystem::file_size(file), 5000u) << file;
  }
  void Coins(int n) {
    for (int i = 0; i < n; ++i) GetScene().FindObjectOfType<CoinsCounter>()->IncrementCounter();
  }

  // Set before the constructor body runs, which already needs it to make the directory.
  const std::string OUT = std::string(TS_BINARY_DIR) + "/hud-shots/";
  bool graphics = false;
};

TEST_F(HudPicture, GunLevelAndBossLevel) {
  ASSERT_TRUE(graphics);
  BuildHud()->Bullets()->InitializeBulletSprites(5, 2, GunSprites());
  controller->InitializeStatusBar(GameMode::Gun, 5, 2);
  controller->InitializeBullets(GameMode::Gun);
  // 130 frames are about 2.17 s, past the two seconds in which the restart button is hidden.
  Frames(130);
  controller->Bullets()->UseBullet();
  controller->Bullets()->UseBullet();
  Coins(3);
  // Two frames on, the coin pulse is still visible; sixty more let it settle for the second
  // picture.
  Frames(2);
  Shot("hud-gun-pulse");
  Frames(60);
  Shot("hud-gun");
  EXPECT_EQ(log.Errors(), 0);
  GetScene().Destroy(hud);
  Frames(1);

  auto* boss = GetScene().CreateObject("Boss")->AddComponent<hudtest::HealthBarBoss>();
  BuildHud()->Bullets()->InitializeBulletSprites(
      7, 4, Sprites(GameMode::Grenades, "UI/HudGrenadeSlot", "UI/HudGrenadeIcon"));
  controller->InitializeStatusBar(GameMode::Grenades, 4, 3);
  controller->InitializeBullets(GameMode::Grenades);
  Frames(130);
  boss->Hit();
  controller->Bullets()->UseBullet();
  Coins(12);
  Frames(60);
  Shot("hud-boss-grenades");
  EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
