#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "TestBosses.h"

namespace {

class StatusRows : public hudtest::HudFixture {};

struct DotsCase {
  int levels, index;
  std::string dots;
};

// One dot per level of the world: the earlier ones completed, the current one completed and active.
// The template's two dots stay at the ends; too short a world keeps them; an index past the end lights
// nothing. Without a boss the health row goes.
TEST_F(StatusRows, TheDotsLightTheLevelsPlayedSoFar) {
  const std::vector<DotsCase> cases = {
      {5, 2, "ccA--"}, {2, 0, "A-"}, {3, 2, "ccA"}, {6, 5, "cccccA"}, {4, 7, "----"}, {1, 0, "A-"},
  };
  for (const DotsCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.levels) + " levels, playing " + std::to_string(c.index));
    BuildHud()->InitializeStatusBar(GameMode::Gun, c.levels, c.index);
    Frames(2);
    UI_LevelStatusList* dots = controller->LevelStatus();
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(Dots(*dots), c.dots);
    EXPECT_EQ(dots->LevelStatusList().front()->Object().Name(), "First");
    EXPECT_EQ(dots->LevelStatusList().back()->Object().Name(), "Last");
    EXPECT_EQ(controller->BossHealth(), nullptr);
    EXPECT_EQ(log.Mentions("Cannot Initialize LevelStatusList with provided levelsCount: 1"), c.levels < 2);
    GetScene().Destroy(hud);
    Frames(1);
  }
}

// A boss with a health bar: the dots go, its three units are all lit and each hit spends the rightmost
// unit left; hits beyond the last change nothing.
TEST_F(StatusRows, ABossHealthRowReplacesTheDotsAndSpendsFromTheRight) {
  auto* boss = GetScene().CreateObject("Boss")->AddComponent<hudtest::HealthBarBoss>();
  BuildHud()->InitializeStatusBar(GameMode::Gun, 5, 1);
  Frames(2);
  EXPECT_EQ(controller->LevelStatus(), nullptr);
  UI_BossHealth* health = controller->BossHealth();
  ASSERT_NE(health, nullptr);
  ASSERT_EQ(boss->bar.Get(), health);
  EXPECT_EQ(Dots(*health), "aaa");
  const std::vector<std::string> afterHits = {"aaA", "aAA", "AAA", "AAA"};
  for (const std::string& expected : afterHits) {
    boss->Hit();
    EXPECT_EQ(Dots(*health), expected);
  }
  EXPECT_EQ(health->HealthLeft(), 0);
}

}  // namespace

namespace {

// A canvas that carries its own rows uses them instead of making a second set.
TEST_F(StatusRows, ACanvasWithItsOwnRowsUsesThem) {
  auto canvas = engine::Template::Parse("OwnRows", "OwnRows.json", R"({
    "name": "OwnRows",
    "components": [
      {"type": "Canvas"}, {"type": "CanvasScaler"},
      {"type": "GameRoomUIController", "showBulletsAndStatusList": false,
       "BulletsAndStatusList": "Prefabs/UI/BulletsAndStatusList", "bulletsAndStatusInstance": "Rows"}
    ],
    "children": [{"template": "Prefabs/UI/BulletsAndStatusList", "name": "Rows"}]
  })");
  ASSERT_NE(canvas, nullptr);
  engine::GameObject* root = engine::Instantiate(*canvas);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
  auto* own = root->GetComponent<GameRoomUIController>();
  EXPECT_EQ(root->GetComponentsInChildren<UI_BulletsList>(true).size(), 1u);
  ASSERT_NE(own->Bullets(), nullptr);
  EXPECT_TRUE(own->Bullets()->Object().IsDescendantOf(root->FindChild("Rows")));
  EXPECT_NE(own->LevelStatus(), nullptr);
  EXPECT_NE(own->BossHealth(), nullptr);
}

}  // namespace
