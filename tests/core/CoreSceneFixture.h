#pragma once

#include <gtest/gtest.h>

#include "core/boot/BackManager.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "core/text/LanguageController.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/scene/SceneTestSupport.h"

namespace coretest {

// A fresh scene and data folder for each test; the singletons are the test's own, as its engine context is.
// The scene is made after the data folder and ends before it.
class CoreSceneFixture : public ::testing::Test {
 public:
  void Frames(int n, float dt = 1.0f / 60.0f) { world.Frames(n, dt); }
  engine::Scene& GetScene() { return world.scene; }

  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
};

}  // namespace coretest
