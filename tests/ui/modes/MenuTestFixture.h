#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/CoreRegistration.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/save/Globals.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/ui/SimplePanel.h"
#include "engine/ui/UiScreen.h"
#include "services/ads/AdsRegistration.h"
#include "ui/UiRegistration.h"

namespace menutest {

// A fresh data folder and scene per test on a 1080x1920 screen, with the menu's components registered and
// the catalogues and progress of data/Resources loaded as the boot loads them.
class MenuTestFixture : public ::testing::Test {
 public:
  MenuTestFixture() {
    engine::Device::SetLanguageOverride(std::string("en-US"));
    engine::UiScreen::SetSizeOverride(1080, 1920);
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterCoreComponents(registry);
    RegisterAdsComponents(registry);
    RegisterScreenComponents(registry);
    engine::InstallDataLayer();
    GameModeDataManager::Instance();
    GameProgress::Instance();
  }

  // An object with a root canvas, as the menu scene's own.
  engine::GameObject* MenuCanvas() {
    engine::GameObject* canvas = world.scene.CreateObject("Menu");
    engine::SimplePanel::MakeRootCanvas(*canvas, 0);
    return canvas;
  }
  void Frames(int n) { world.Frames(n); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  void Press(engine::Vec2 at) {
    engine::Input::QueuePointerDown(at);
    Frames(1);
  }
  void MoveTo(engine::Vec2 at) {
    engine::Input::QueuePointerMove(at);
    Frames(1);
  }
  void Release(engine::Vec2 at) {
    engine::Input::QueuePointerUp(at);
    Frames(1);
  }
  void Tap(engine::Vec2 at) {
    Press(at);
    Release(at);
  }
  // A press, `steps` moves of one frame each along a straight line, and (unless held) a release.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps, bool release = true) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    if (release) Release(to);
  }
  static void SetUnlockAll(bool on) { Globals::Instance()->UnlockAll = on; }

  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
};

}  // namespace menutest

namespace menutest {

// A mode catalogue as its file reads: `worlds` worlds of `levelsPerWorld` levels, numbered on through them.
inline std::string CatalogueText(GameMode mode, int unlockStars, int worlds, int levelsPerWorld = 3) {
  std::string text = "{\"type\": \"GameModeData\", \"gameMode\": " + std::to_string(static_cast<int>(mode)) +
                     ", \"unlockStars\": " + std::to_string(unlockStars) + ", \"levelsPath\": \"Levels/" +
                     GameModeName(mode) + "/\", \"worldsData\": [";
  int absolute = 1;
  for (int w = 1; w <= worlds; ++w) {
    text += std::string(w > 1 ? ", " : "") + "{\"worldId\": " + std::to_string(w) +
            ", \"worldName\": \"WorldName_" + std::to_string((w - 1) % 2 + 1) + "\", \"levels\": [";
    for (int l = 1; l <= levelsPerWorld; ++l, ++absolute)
      text += std::string(l > 1 ? ", " : "") + "{\"worldId\": " + std::to_string(w) +
              ", \"levelId\": " + std::to_string(l) + ", \"absoluteLevelId\": " + std::to_string(absolute) +
              ", \"goldBulletCount\": 0}";
    text += "]}";
  }
  return text + "]}";
}

// Puts the catalogue read from `text` in place of its mode's.
inline void UseCatalogue(const std::string& text) {
  auto catalogue = GameModeDataManager::ParseCatalogue(text);
  ASSERT_TRUE(catalogue);
  auto& list = GameModeDataManager::Instance()->gameModesData;
  for (auto& entry : list)
    if (entry->GameMode() == catalogue->GameMode()) {
      entry = std::move(catalogue);
      return;
    }
  list.push_back(std::move(catalogue));
}

}  // namespace menutest
