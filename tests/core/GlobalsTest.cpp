/*
 * Tests the game-wide settings object: what it does when first created, how it switches
 * advertising, and what it enforces on the scene frame by frame. Its outside effects go through
 * replaceable service functions, which the tests swap for counters before they ask for the
 * instance. Hiding the interface and showing the level overlay are carried out during frames, so
 * those tests alternate between changing a setting, running a frame and looking at the scene.
 */
#include <gtest/gtest.h>

#include "CoreSceneFixture.h"
#include "core/save/Globals.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

class GlobalsHolder : public coretest::CoreSceneFixture {
 protected:
  // Clearing the language in the destructor covers tests that stop early on a failed assertion, so
  // no later test runs under a forced language.
  ~GlobalsHolder() override { engine::Device::SetLanguageOverride(std::nullopt); }
};

struct LanguageAndId {
  const char* language;
  int id;
};

class GlobalsByLanguage : public GlobalsHolder, public ::testing::WithParamInterface<LanguageAndId> {};

TEST_P(GlobalsByLanguage, HouseAdsStartWith45ThenTheIdFollowsTheDeviceLanguage) {
  const auto [language, id] = GetParam();
  // The language and the service function must be in place before the first Instance() call,
  // because creating the object is what reads the one and calls the other.
  engine::Device::SetLanguageOverride(language);
  int startedWith = 0;
  Globals::services->startHouseAdsClient = [&startedWith](int applicationId) { startedWith = applicationId; };
  Globals* globals = Globals::Instance();
  ASSERT_NE(globals, nullptr);
  // The client is started with 45 whatever the language, while the stored id ends up as 82 for
  // Polish or 83 for German.
  EXPECT_EQ(startedWith, 45);
  EXPECT_EQ(globals->applicationId, id) << language;
  EXPECT_FALSE(globals->iapEnabled);
  EXPECT_TRUE(globals->rateAppLink.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, GlobalsByLanguage,
                         ::testing::Values(LanguageAndId{"pl-PL", 82}, LanguageAndId{"de-DE", 83}));

TEST_F(GlobalsHolder, OnlyTurningAdvertisingOffTakesTheBannerDown) {
  int dismissed = 0;
  Globals::services->dismissBannerAd = [&dismissed] { ++dismissed; };
  Globals* globals = Globals::Instance();
  globals->AllowAds(true);
  EXPECT_EQ(dismissed, 0);
  // Only the change to false calls the service; the allow call above it must leave the count at 0.
  globals->AllowAds(false);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(Globals::AdsAllowed());
  EXPECT_FALSE(globals->gameData.has_value());
}

// Scene loads that build the game room's interface canvas, or a menu with an object of the same name.
class GlobalsInScenes : public GlobalsHolder {
 protected:
  GlobalsInScenes() {
    // The loader ignores the scene name and builds the same canvas each time, so the name is the
    // only thing that can tell the game room from a menu.
    engine::SceneManager::SetLoader([](engine::Scene& scene, const std::string&) {
      scene.CreateObject("UI_GameRoomUI")->AddComponent<engine::Canvas>();
      return true;
    });
  }
  // Each load builds a new canvas, so callers take the returned pointer and stop using the one
  // from the earlier scene.
  engine::Canvas* Load(const std::string& name) {
    engine::SceneManager::LoadSceneNow(GetScene(), name);
    return GetScene().Find("UI_GameRoomUI")->GetComponent<engine::Canvas>();
  }
};

TEST_F(GlobalsInScenes, HiddenGameRoomInterfaceStaysHiddenEveryFrameAndAfterAReload) {
  Globals* globals = Globals::Instance();
  engine::Canvas* canvas = Load("GameRoom");
  globals->SetUIVisibility(false);
  Frames(1);
  EXPECT_FALSE(canvas->Enabled());
  canvas->SetEnabled(true);  // a panel shows it again
  Frames(1);
  EXPECT_FALSE(canvas->Enabled());

  canvas = Load("GameRoom");
  // The setting is not applied during the load: the new canvas starts enabled and is hidden by the
  // next frame.
  EXPECT_TRUE(canvas->Enabled());
  Frames(1);
  EXPECT_FALSE(canvas->Enabled());

  globals->SetUIVisibility(true);
  EXPECT_TRUE(canvas->Enabled());  // at once, not at the next frame
  Frames(1);
  EXPECT_TRUE(canvas->Enabled());

  // Only the game room's interface is touched.
  globals->SetUIVisibility(false);
  canvas = Load("MainMenu");
  // Hiding is still switched on here, so a canvas that stays enabled shows that the scene name is
  // checked as well as the object name.
  Frames(2);
  EXPECT_TRUE(canvas->Enabled());
}

TEST_F(GlobalsHolder, SelectionOverlayShowsTheSelectedLevelWhileSwitchedOn) {
  Globals* globals = Globals::Instance();
  // The call flips the overlay on. There is still no text, because no level has been selected.
  globals->PrintLevel();
  EXPECT_FALSE(globals->LevelOverlayText());  // nothing selected yet
  globals->gameData = SinglePlayerGameData(GameMode::Gun, LevelData{2, 3, 6, 1});
  EXPECT_EQ(globals->LevelOverlayText(), "Mode: Gun \n World: 2 \n Level: 3 \n AbsoluteLevel: 6");
  // The overlay object is looked up only after a frame has run, since drawing the text is part of
  // the frame's work.
  Frames(1);
  engine::GameObject* overlay = globals->Object().FindChild("LevelOverlay");
  ASSERT_NE(overlay, nullptr);
  const auto* label = overlay->GetComponent<engine::Text>();
  EXPECT_EQ(label->text, *globals->LevelOverlayText());
  EXPECT_EQ(label->fontSize, 45);
  EXPECT_TRUE(overlay->ActiveInHierarchy());

  // A second call flips it off; the object remains but is inactive, and the text is empty although
  // a level is still selected.
  globals->PrintLevel();
  Frames(1);
  EXPECT_FALSE(globals->LevelOverlayText());
  EXPECT_FALSE(overlay->ActiveInHierarchy());
}

}  // namespace
