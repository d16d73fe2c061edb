#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "TestBosses.h"
#include "engine/ui/LayoutGroup.h"

namespace {

class AmmunitionRow : public hudtest::HudFixture {
 protected:
  UI_BulletsList& Row(int all, int golden, const BulletSprites& sprites = GunSprites()) {
    UI_BulletsList* row = BuildHud()->Bullets();
    EXPECT_NE(row, nullptr);
    row->InitializeBulletSprites(all, golden, sprites);
    return *row;
  }
  static float Spacing(const UI_BulletsList& row) { return row.layoutGroup->spacing; }
};

struct SpacingCase {
  int all, golden;
  int icons;
  float spacing;
};

// The row shrinks its spacing for counts above six, as it starts.
TEST_F(AmmunitionRow, OneIconPerBulletAndTheSpacingFollowsTheStartingCount) {
  const std::vector<SpacingCase> cases = {
      {3, 0, 3, 20.0f}, {5, 2, 5, 20.0f},  {6, 3, 6, 20.0f},
      {7, 4, 7, 5.0f},  {8, 5, 8, -10.0f}, {9, 6, 9, -25.0f},
  };
  for (const SpacingCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.all) + " with " + std::to_string(c.golden) + " golden");
    UI_BulletsList& row = Row(c.all, c.golden);
    EXPECT_EQ(static_cast<int>(row.Icons().size()), c.icons);
    EXPECT_EQ(row.bulletsListTransform->Object().ChildCount(), static_cast<std::size_t>(c.icons));
    EXPECT_EQ(Spacing(row), c.spacing);
    EXPECT_EQ(row.BulletsLeft(), c.all);
    EXPECT_EQ(row.GoldBulletsLeft(), c.golden);
    GetScene().Destroy(hud);
    Frames(1);
  }
}

// Golden bullets go first; icons leave from the right; a shot after the last changes nothing.
TEST_F(AmmunitionRow, FiveShotsHideTheIconsFromRightToLeft) {
  UI_BulletsList& row = Row(5, 2);
  Frames(1);
  EXPECT_EQ(HudFixture::Row(row), "XXXXX");
  const std::vector<std::string> rows = {"XXXX.", "XXX..", "XX...", "X....", "....."};
  const std::vector<int> gold = {1, 0, 0, 0, 0};
  for (std::size_t shot = 0; shot < rows.size(); ++shot) {
    row.UseBullet();
    EXPECT_EQ(HudFixture::Row(row), rows[shot]) << "shot " << shot + 1;
    EXPECT_EQ(row.BulletsLeft(), static_cast<int>(4 - shot));
    EXPECT_EQ(row.GoldBulletsLeft(), gold[shot]);
  }
  row.UseBullet();
  EXPECT_EQ(row.BulletsLeft(), 0);
  EXPECT_EQ(HudFixture::Row(row), ".....");
}

struct LongRowCase {
  int all, golden;
  std::vector<std::string> rows;  // after each shot
};

// Nine normal icons at most; a row longer than nine (golden bullets) hides one icon per shot, while a
// capped row waits until fewer shots are left than it shows.
TEST_F(AmmunitionRow, RowsAboveNineIconsShowWhatIsLeft) {
  const std::vector<LongRowCase> cases = {
      {10, 7, {"XXXXXXXXX.", "XXXXXXXX.."}},
      {12, 0, {"XXXXXXXXX", "XXXXXXXXX", "XXXXXXXXX", "XXXXXXXX.", "XXXXXXX.."}},
  };
  for (const LongRowCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.all) + " with " + std::to_string(c.golden) + " golden");
    UI_BulletsList& row = Row(c.all, c.golden);
    for (std::size_t shot = 0; shot < c.rows.size(); ++shot) {
      row.UseBullet();
      EXPECT_EQ(HudFixture::Row(row), c.rows[shot]) << "shot " << shot + 1;
      EXPECT_EQ(row.BulletsLeft(), c.all - static_cast<int>(shot) - 1);
    }
    GetScene().Destroy(hud);
    Frames(1);
  }
}

struct ModeCase {
  GameMode mode;
  bool shown;
};

// Standard takes the row off the screen, yet the game room still reads and spends its count.
TEST_F(AmmunitionRow, OnlyTheStandardModeTakesTheRowOffTheScreen) {
  const std::vector<ModeCase> cases = {
      {GameMode::Standard, false}, {GameMode::Gun, true}, {GameMode::Grenades, true}};
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(GameModeName(c.mode));
    UI_BulletsList& row = Row(4, 1);
    controller->InitializeStatusBar(c.mode, 3, 0);
    controller->InitializeBullets(c.mode);
    Frames(2);
    ASSERT_EQ(controller->Bullets(), &row);
    EXPECT_EQ(row.Object().ActiveInHierarchy(), c.shown);
    EXPECT_EQ(row.Icons().front()->Object().ActiveInHierarchy(), c.shown);
    row.UseBullet();
    EXPECT_EQ(controller->Bullets()->BulletsLeft(), 3);
    GetScene().Destroy(hud);
    Frames(1);
  }
}

// A boss that takes the row rebuilds it for its stages with its own icon, in every mode, and refills it
// at each new stage.
TEST_F(AmmunitionRow, ABossTakesTheRowInEveryModeAndRefillsIt) {
  for (GameMode mode : {GameMode::Standard, GameMode::Gun, GameMode::Grenades}) {
    SCOPED_TRACE(GameModeName(mode));
    engine::GameObject* bossObject = GetScene().CreateObject("Boss");
    auto* boss = bossObject->AddComponent<hudtest::BulletListBoss>();
    boss->sprites = Sprites(GameMode::Standard, "UI/HudThrowSlot", "UI/HudThrowIcon");
    UI_BulletsList& row = Row(5, 2);
    controller->InitializeStatusBar(mode, 3, 0);
    controller->InitializeBullets(mode);
    Frames(2);
    EXPECT_TRUE(row.Object().ActiveInHierarchy());
    ASSERT_EQ(row.Icons().size(), 3u);
    EXPECT_EQ(row.Icons().front()->bulletImage->sprite->Name(), "UI/HudThrowIcon");
    EXPECT_EQ(row.Icons().front()->shadowImage->sprite->Name(), "UI/HudThrowSlot");
    EXPECT_EQ(row.bulletsListTransform->Object().ChildCount(), 3u);  // the level's five are gone
    row.UseBullet();
    row.UseBullet();
    EXPECT_EQ(HudFixture::Row(row), "X..");
    boss->NextStage();
    EXPECT_EQ(HudFixture::Row(row), "XXX");
    EXPECT_EQ(row.BulletsLeft(), 3);
    row.UseBullet();
    EXPECT_EQ(HudFixture::Row(row), "XX.");
    GetScene().Destroy(hud);
    GetScene().Destroy(bossObject);
    Frames(1);
  }
}

// Each icon takes the size of its pictures, so the grenade row is laid out wider than the bullet one.
TEST_F(AmmunitionRow, IconsTakeTheSizeOfTheModesPictures) {
  UI_BulletsList& row = Row(3, 0, Sprites(GameMode::Grenades, "UI/HudGrenadeSlot", "UI/HudGrenadeIcon"));
  const UI_Bullet& icon = *row.Icons().front();
  EXPECT_EQ(icon.shadowImage->Rect().Size().x, 84.0f);
  EXPECT_EQ(icon.bulletImage->Rect().Size().x, 66.0f);
  EXPECT_EQ(icon.bulletImage->Rect().Size().y, 78.0f);
}

}  // namespace
