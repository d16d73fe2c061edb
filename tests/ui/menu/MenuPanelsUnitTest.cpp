/*
 * Frame-stepped checks of two pieces of the menu: the game mode panel, which slides in and leaves
 * on the back key, and the main menu's button fade and gym entry. Each test builds its objects in
 * the fixture's scene, steps simulated frames, and reads positions, alphas and flags straight from
 * the components. The panel comes from its prefab, while the main menu component is added to a
 * bare canvas and wired by hand. Its fields must therefore be filled before the code that uses
 * them runs.
 */
#include <gtest/gtest.h>

#include "../modes/MenuTestFixture.h"
#include "core/boot/BackManager.h"
#include "core/save/UserPreferences.h"
#include "engine/platform/RunConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/GameModePanelController.h"
#include "ui/menu/MainMenuController.h"

namespace {

class ModePanel : public menutest::MenuTestFixture {
 protected:
  GameModePanelController* Open() {
    // Gives null when the prefab or its controller is absent, so a test asserts on the result
    // before following it.
    engine::GameObject* made = engine::Instantiate("Prefabs/UI/UI_GameModePanel");
    return made ? made->GetComponent<GameModePanelController>() : nullptr;
  }
  static float ContentX(const GameModePanelController& p) { return p.ScalableContent->anchoredPosition.x; }
  static float TopY(const GameModePanelController& p) { return p.TopPanel->anchoredPosition.y; }
  static float Shadow(const GameModePanelController& p) { return p.ShadowPanel->alpha; }
};

TEST_F(ModePanel, SlidesInFromTheRightUnderADroppingTopBar) {
  GameModePanelController* panel = Open();
  ASSERT_NE(panel, nullptr);
  Frames(1);
  EXPECT_FLOAT_EQ(panel->screeWidth, 1080.0f);
  EXPECT_GT(ContentX(*panel), 900.0f) << "the entries start off to the right";
  EXPECT_GT(TopY(*panel), 200.0f) << "the top bar starts above the screen";
  EXPECT_LT(Shadow(*panel), 0.1f);
  // Frames are 1/60 s, so this is 27 more after the first one. The exact comparisons below need
  // the tweens to have ended on their targets, not just near them.
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(ContentX(*panel), 0.0f);
  EXPECT_FLOAT_EQ(TopY(*panel), 0.0f);
  EXPECT_FLOAT_EQ(Shadow(*panel), 1.0f);
}

TEST_F(ModePanel, TheBackKeyDuringTheSlideInLeavesFromWhereThePanelIs) {
  GameModePanelController* panel = Open();
  ASSERT_NE(panel, nullptr);
  Frames(1);
  Seconds(0.1f);
  // Taken before the key is queued. An exit that restarted from the settled place at 0 would give
  // a smaller x and fail the check below.
  const float x = ContentX(*panel);
  ASSERT_GT(x, 0.0f);
  ASSERT_LT(x, 1080.0f);
  engine::Input::QueueBack();
  Frames(2);
  EXPECT_GE(ContentX(*panel), x) << "no jump back to the settled place";
  EXPECT_LT(ContentX(*panel), 1080.0f);
  // Another 21 frames on top of the 2 above, so 23 frames or about 0.38 s have passed since the
  // key was queued.
  Seconds(0.35f);
  EXPECT_EQ(world.scene.FindObjectOfType<GameModePanelController>(), nullptr)
      << "gone 0.32 s after the back key";
}

// The menu's buttons take taps exactly while their group is more than half visible, on every frame of a fade.
TEST_F(ModePanel, MenuButtonsAreInteractableExactlyWhileMoreThanHalfVisible) {
  engine::GameObject* canvas = MenuCanvas();
  engine::GameObject* buttons = world.scene.CreateObject("Buttons", canvas);
  auto* group = buttons->AddComponent<engine::CanvasGroup>();
  auto* menu = canvas->AddComponent<MainMenuController>();
  // No prefab fills this field here, so it is set before the first frame and before any fade is
  // asked for.
  menu->buttonsCanvasGroup = group;
  Frames(1);
  // The fade out runs first, and the fade in then starts from the alpha of 0 it left. Each gets 24
  // frames, or 0.4 s, to end exactly on its target.
  for (float to : {0.0f, 1.0f}) {
    menu->PlayButtonsFadeAnimation(to);
    bool crossed = false;
    for (int frame = 0; frame < 24; ++frame) {
      Frames(1);
      EXPECT_EQ(group->interactable, group->alpha > 0.5f) << "alpha " << group->alpha;
      // The fade to 0 must be seen below one half and the fade to 1 above it, so the equality
      // above is tried on both sides of the threshold.
      crossed = crossed || (to == 0.0f ? group->alpha < 0.5f : group->alpha > 0.5f);
    }
    EXPECT_TRUE(crossed);
    EXPECT_FLOAT_EQ(group->alpha, to);
  }
}

// The menu's gym entry: gone while the gym is switched off; with it on, a first unlock bounces the button
// and holds the rest of the menu back until the first power is unlocked.
class MenuGym : public menutest::MenuTestFixture {
 protected:
  // The run configuration outlives a single test, so the switch is put back to off for whatever
  // runs next.
  ~MenuGym() override { engine::RunConfig::Set("gym.enabled", "false"); }

  // Sets the switch and the record first, then makes the objects, and only then the menu that
  // reads them. The gym counts as unlocked in the record in both uses, so only the switch and the
  // first-unlock flag vary.
  void Build(bool gymOn, bool firstGymUnlock) {
    engine::RunConfig::Set("gym.enabled", gymOn ? "true" : "false");
    ASSERT_NE(Globals::Instance(), nullptr);
    PlayerData& record = UserPreferences::Instance()->playerData;
    record.gymUnlocked = true;
    record.firstGymUnlock = firstGymUnlock;
    record.gymMaterials = 10;
    record.cheapestUpgradeCost = 5;
    engine::GameObject* canvas = MenuCanvas();
    gymParent = world.scene.CreateObject("GymSlot", canvas);
    gym = engine::SimplePanel::AddButton(*gymParent, "Gym", {0.1f, 0.1f}, {0.3f, 0.2f}, "GYM", {});
    outfits = engine::SimplePanel::AddButton(*canvas, "Outfits", {0.5f, 0.1f}, {0.9f, 0.2f}, "OUTFITS", {});
    mark = world.scene.CreateObject("Mark", canvas);
    // The mark and the backdrop start hidden, so finding one active later proves that the menu
    // showed it.
    mark->SetActive(false);
    backdrop = world.scene.CreateObject("Backdrop", canvas);
    backdrop->SetActive(false);
    menu = canvas->AddComponent<MainMenuController>();
    menu->gymButton = gym;
    menu->outfitsButton = outfits;
    menu->gymMark = mark;
    menu->gymBG = backdrop;
    // Called by hand after the wiring, so that this set-up runs with the buttons, the mark and the
    // backdrop in place.
    menu->OnCreate();
  }
  float GymScale() const { return gym->Object().GetTransform().LocalScale().x; }

  engine::GameObject* gymParent = nullptr;
  engine::Button* gym = nullptr;
  engine::Button* outfits = nullptr;
  engine::GameObject* mark = nullptr;
  engine::GameObject* backdrop = nullptr;
  MainMenuController* menu = nullptr;
};

TEST_F(MenuGym, WithTheGymSwitchedOffTheButtonIsGone) {
  Build(false, true);
  Frames(2);
  // Looked up by name, because the gym pointer must not be followed once its object is gone.
  EXPECT_EQ(world.scene.Find("Gym"), nullptr);
  EXPECT_TRUE(outfits->interactable);
  EXPECT_FALSE(backdrop->ActiveSelf());
}

TEST_F(MenuGym, AFirstUnlockBouncesTheGymButtonUntilTheFirstPower) {
  Build(true, true);
  Seconds(0.15f);
  EXPECT_GT(GymScale(), 1.05f) << "bouncing";
  EXPECT_FALSE(outfits->interactable);
  EXPECT_TRUE(backdrop->ActiveSelf());
  EXPECT_TRUE(mark->ActiveSelf()) << "10 materials buy the cheapest upgrade of 5";
  menu->FirstPowerUnlocked();
  Frames(1);
  EXPECT_FLOAT_EQ(GymScale(), 1.0f);
  // A bounce still running would carry the scale away from 1 during these 18 frames, which the
  // single frame above might not show.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(GymScale(), 1.0f) << "the bounce is over";
  EXPECT_FALSE(gym->interactable);
}

}  // namespace
