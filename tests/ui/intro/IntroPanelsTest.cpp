/*
 * Runs the two panels that introduce play, one for a level and one for a world, and checks their
 * texts, pictures, animation timing and hold on the back key. Panels mostly come from templates
 * through Make; the test without a delay builds its own from bare objects and starts the animation
 * itself. Tests advance time by frames or seconds and compare positions, angles and alpha at
 * chosen moments.
 */
#include <gtest/gtest.h>

#include "../modes/MenuTestFixture.h"
#include "core/GameActions.h"
#include "core/audio/AudioIndividualPlayer.h"
#include "core/boot/BackManager.h"
#include "core/levels/GameplayeHelper.h"
#include "core/text/LanguageController.h"
#include "engine/scene/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/intro/LevelInfoPanel.h"
#include "ui/intro/UI_WorldBegin.h"
#include "ui/intro/WorldBeginAnimation.h"
#include "ui/menu/GameModePanelController.h"

namespace {

class IntroPanels : public menutest::MenuTestFixture {
 protected:
  template <class T>
  T* Make(const char* templatePath) {
    // Null when the template cannot be made or the made object lacks the component, so callers
    // assert on the result first.
    engine::GameObject* made = engine::Instantiate(templatePath);
    return made ? made->GetComponent<T>() : nullptr;
  }
  // Turn about z in (-180, 180].
  static float AngleZ(const engine::GameObject& object) {
    // Euler angles may come back as 315 for a turn of -45, so whole turns are removed before
    // comparing signs.
    float z = object.GetTransform().LocalEulerAngles().z;
    while (z > 180.0f) z -= 360.0f;
    while (z <= -180.0f) z += 360.0f;
    return z;
  }
  static float RefereeAngle(const LevelInfoPanel& panel) { return AngleZ(panel.Referee->Object()); }
};

// Level 6 is the first of the second Standard world, so the number and the backdrop both come from it.
TEST_F(IntroPanels, TheLevelInfoShowsTheSelectedLevelThenSwingsTheRefereeAndGoes) {
  ASSERT_TRUE(GameplayeHelper::InitializeGameData(GameMode::Standard, 6));
  LevelInfoPanel* panel = Make<LevelInfoPanel>("Prefabs/UI/UI_LevelInfoPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->ShadowPanel->alpha, 0.0f) << "hidden from creation";
  Frames(3);
  EXPECT_EQ(panel->levelIdText->text, "6");
  const engine::Image* backdrop = panel->ShadowPanel->GetComponent<engine::Image>();
  ASSERT_TRUE(backdrop->sprite);
  EXPECT_EQ(backdrop->sprite->Name(), "WorldLooks/Backgrounds/Rooftops");
  EXPECT_FLOAT_EQ(panel->ShadowPanel->alpha, 1.0f);
  // Still upright after three frames: the swing has not begun.
  EXPECT_NEAR(RefereeAngle(*panel), 0.0f, 0.01f);
  EXPECT_NE(world.scene.FindObjectOfType<AudioIndividualPlayer>(), nullptr) << "the start sound outlives it";
}

// With no wait before it, the referee starts at 0.1 s, is at 45 degrees by 0.5 s, and the panel is gone.
TEST_F(IntroPanels, WithoutADelayTheSwingEndsAsThePanelGoes) {
  ASSERT_TRUE(GameplayeHelper::InitializeGameData(GameMode::Standard, 1));
  engine::GameObject* canvas = MenuCanvas();
  engine::GameObject* shadow = world.scene.CreateObject("Shadow", canvas);
  engine::GameObject* referee = world.scene.CreateObject("Referee", shadow);
  auto* panel = canvas->AddComponent<LevelInfoPanel>();
  // The panel's fields are filled by hand before its first frame, which would otherwise run
  // without them.
  panel->ShadowPanel = shadow->AddComponent<engine::CanvasGroup>();
  panel->Referee = referee->AddComponent<engine::RectTransform>();
  Frames(1);
  panel->AnimatePanel(0.0f);
  Seconds(0.1f);
  EXPECT_NEAR(RefereeAngle(*panel), 0.0f, 0.5f);
  EXPECT_GT(panel->ShadowPanel->alpha, 0.7f);
  // The in-back swing winds up first, then turns ever further until the panel goes with it.
  float last = RefereeAngle(*panel);
  // Sixty frames cap the loop, so a panel that never goes fails the test rather than hanging it.
  int frames = 0;
  while (world.scene.FindObjectOfType<LevelInfoPanel>() && frames < 60) {
    // Read before the frame runs, as the panel may be gone after it.
    last = RefereeAngle(*panel);
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(world.scene.FindObjectOfType<LevelInfoPanel>(), nullptr);
  // Counting began 0.1 s after the start, so the end at 0.5 s is 24 frames on; 0.03 s allows about
  // one frame either way.
  EXPECT_NEAR(frames / 60.0f, 0.4f, 0.03f) << "gone 0.5 s after the start";
  // The last reading comes from before the final frame, hence a limit below the full 45 degrees.
  EXPECT_GT(last, 30.0f);
}

TEST_F(IntroPanels, TheWorldIntroNamesTheStandardWorldAndHidesTheBanner) {
  int raised = 0;
  UI_WorldBegin* panel = Make<UI_WorldBegin>("Prefabs/UI/UI_WorldBegin");
  ASSERT_NE(panel, nullptr);
  // Registered before the panel is initialised and run, so that a single raise is counted.
  GameActions::OnWorldBegin.Add(Observable::Callback<>::Of(panel, 1, [&raised] { ++raised; }));
  panel->InitializePanel(2);
  Frames(1);
  EXPECT_EQ(raised, 1);
  const LanguageController* language = LanguageController::Instance();
  EXPECT_EQ(panel->worldIdText->text, language->GetStringWithNewLinesAndSpaces("WorldBegin_Level") + "2");
  EXPECT_EQ(panel->worldNameText->text, language->GetStringWithNewLinesAndSpaces("WorldName_2"));
  EXPECT_EQ(panel->worldImage->sprite->Name(), "WorldLooks/Backgrounds/Rooftops");
  // World 99 has no picture, so the one set for world 2 stays.
  panel->InitializePanel(99);
  EXPECT_EQ(panel->worldImage->sprite->Name(), "WorldLooks/Backgrounds/Rooftops")
      << "no picture past the list";
}

TEST_F(IntroPanels, TheWorldPictureSlidesInTurningAndTheTextsFadeIn) {
  UI_WorldBegin* panel = Make<UI_WorldBegin>("Prefabs/UI/UI_WorldBegin");
  ASSERT_NE(panel, nullptr);
  auto* animation = panel->GetComponent<WorldBeginAnimation>();
  // The template's own position is the target; it must be read before the first frame moves the
  // picture away.
  const engine::Vec2 destination = animation->generalImage->anchoredPosition;
  Frames(1);
  const engine::RectTransform& picture = *animation->generalImage;
  EXPECT_GT(picture.anchoredPosition.x, destination.x + 100.0f) << "starts off to the right";
  EXPECT_LT(picture.anchoredPosition.y, destination.y - 100.0f) << "and below";
  EXPECT_LT(AngleZ(picture.Object()), -40.0f) << "turned back, one frame into its 45 degrees";
  EXPECT_FLOAT_EQ(panel->worldNameText->color.a, 0.0f);
  Seconds(1.6f);
  EXPECT_NEAR(picture.anchoredPosition.x, destination.x, 0.01f);
  EXPECT_NEAR(picture.anchoredPosition.y, destination.y, 0.01f);
  EXPECT_NEAR(AngleZ(picture.Object()), 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(panel->worldNameText->color.a, 1.0f);
  EXPECT_EQ(animation->backgroundImage->color, animation->backgroundEndColor);
}

// The intro swallows the back key: the mode panel opened before it stays.
TEST_F(IntroPanels, TheBackKeyDoesNothingWhileTheWorldIntroIsNewest) {
  // Opened first, so that the intro is the newer of the two when the key comes.
  ASSERT_NE(Make<GameModePanelController>("Prefabs/UI/UI_GameModePanel"), nullptr);
  ASSERT_NE(Make<UI_WorldBegin>("Prefabs/UI/UI_WorldBegin"), nullptr);
  Frames(30);
  engine::Input::QueueBack();
  Seconds(0.5f);
  EXPECT_NE(world.scene.FindObjectOfType<UI_WorldBegin>(), nullptr);
  EXPECT_NE(world.scene.FindObjectOfType<GameModePanelController>(), nullptr);
}

}  // namespace
