#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "GameRoomFixture.h"
#include "engine/data/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/HealthPack.h"
#include "gameplay/enemies/HostageController.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/player/BulletBehaviour.h"
#include "gameplay/player/GrenadeBehaviour.h"
#include "ui/panels/UI_LosePanel.h"
#include "ui/panels/UI_WinPanel.h"
#include "ui/tutorial/TutorialController.h"

namespace {

const std::filesystem::path RESOURCES = std::filesystem::path(TS_SOURCE_DIR) / "data" / "Resources";
const std::string HOSTAGE_TUTORIAL = "Prefabs/UI/UI_Tutorial_Hostages";

engine::OrderedJson Shipped(const std::filesystem::path& file) {
  std::ifstream in(RESOURCES / file);
  std::ostringstream text;
  text << in.rdbuf();
  return engine::ParseJson(text.str()).value_or(engine::OrderedJson());
}

// The shipped levels, in play order, as "Mode:world:level" with the templates each places.
std::vector<std::pair<std::string, std::string>> ShippedLevels() {
  std::vector<std::pair<std::string, std::string>> levels;
  for (const char* mode : {"Standard", "Gun", "Grenades"}) {
    const engine::OrderedJson catalogue = Shipped(std::string("GameModes/") + mode + ".json");
    for (const auto& world : catalogue["worldsData"])
      for (const auto& level : world["levels"]) {
        const std::string w = std::to_string(level["worldId"].get<int>());
        const std::string l = std::to_string(level["levelId"].get<int>());
        const auto file = Shipped(std::string("Levels/") + mode + "/Level" + w + "_" + l + ".json");
        levels.emplace_back(std::string(mode) + ":" + w + ":" + l, file.dump());
      }
  }
  return levels;
}

std::vector<std::string> LevelsPlacing(const std::string& templatePath) {
  std::vector<std::string> found;
  for (const auto& [play, text] : ShippedLevels())
    if (text.find("\"" + templatePath + "\"") != std::string::npos) found.push_back(play);
  return found;
}

// The levels the game room opens with the hostage tutorial.
std::vector<std::string> HostageTutorialLevels() {
  static const char* MODES[] = {"Non", "Standard", "Gun", "Grenades"};
  std::vector<std::string> levels;
  std::function<void(const engine::OrderedJson&)> visit = [&](const engine::OrderedJson& object) {
    for (const auto& component : object.value("components", engine::OrderedJson::array()))
      for (const auto& t : component.value("tutorials", engine::OrderedJson::array()))
        if (t["tutorialObject"] == HOSTAGE_TUTORIAL)
          levels.push_back(std::string(MODES[t["gameMode"].get<int>()]) + ":" +
                           std::to_string(t["worldId"].get<int>()) + ":" +
                           std::to_string(t["levelId"].get<int>()));
    for (const auto& child : object.value("children", engine::OrderedJson::array())) visit(child);
  };
  const engine::OrderedJson scene = Shipped("Scenes/GameRoom.json");
  for (const auto& root : scene["objects"]) visit(root);
  return levels;
}

std::string Mode(const std::string& play) {
  return play.substr(0, play.find(':'));
}

// The enemy kinds and hostages in the booted game's level, placed in the air beside its own enemies
// (their bodies stay put until they die).
class EnemyKindsRoom : public GameRoomRun {
 protected:
  std::vector<NPCEntity*> Living() const {
    std::vector<NPCEntity*> living;
    for (NPCEntity* npc : world.scene.FindObjectsOfType<NPCEntity>())
      if (!npc->IsDead()) living.push_back(npc);
    return living;
  }
  std::size_t LivingEnemies() const {
    const std::vector<NPCEntity*> living = Living();
    return static_cast<std::size_t>(std::count_if(living.begin(), living.end(), [](NPCEntity* npc) {
      return npc->Object().GetComponent<EnemyController>() != nullptr;
    }));
  }
  static void Kill(NPCEntity& npc) { npc.Kill(npc.GetTransform().Position().XY(), {4.0f, 1.0f}); }
  bool PackInFlight() const { return world.scene.FindObjectOfType<HealthPack>() != nullptr; }
};

TEST_F(EnemyKindsRoom, TheLevelIsWonOnlyOnceTheLastHealthPackIsGone) {
  Play("Gun:1:1");
  engine::GameObject* medic = engine::Instantiate("Prefabs/Enemies/EnemyMedic", nullptr, {3.0f, 4.0f, 0});
  world.Frames(2);
  for (NPCEntity* npc : Living())
    if (&npc->Object() != medic) Kill(*npc);
  ASSERT_TRUE(FramesUntil([this] { return PackInFlight(); }, 120)) << "the medic throws at the fallen";
  Kill(*medic->GetComponent<NPCEntity>());
  bool wonWithPackInFlight = false;
  const bool won = FramesUntil(
      [&] {
        if (Controller()->specialPanelVisible && PackInFlight()) wonWithPackInFlight = true;
        return Controller()->specialPanelVisible;
      },
      900);
  EXPECT_TRUE(won) << "the win comes once the packs have landed";
  EXPECT_FALSE(wonWithPackInFlight);
}

TEST_F(EnemyKindsRoom, ABulletIntoAHostageLosesTheLevelWithTheHostagePanel) {
  Play("Gun:1:1");
  engine::GameObject* hostage = engine::Instantiate("Prefabs/Enemies/Hostage", nullptr, {2.0f, 4.0f, 0});
  world.Frames(2);
  engine::GameObject* shot = engine::Instantiate("Prefabs/Weapons/Bullet", nullptr, {0.8f, 4.2f, 0});
  shot->GetComponent<BulletBehaviour>()->Shoot({1, 0, 0});
  const engine::ObjectRef bullet(shot);
  ASSERT_TRUE(FramesUntil([&] { return !bullet; }, 30)) << "the bullet that kills a hostage is gone";
  EXPECT_TRUE(hostage->GetComponent<NPCEntity>()->IsDead());
  EXPECT_TRUE(Controller()->specialPanelVisible);
  world.Frames(60);
  EXPECT_EQ(world.scene.FindObjectOfType<UI_LosePanel>(), nullptr) << "the panel waits 1.5 s";
  ASSERT_TRUE(FramesUntil([this] { return world.scene.FindObjectOfType<UI_LosePanel>() != nullptr; }, 60));
  EXPECT_EQ(world.scene.FindObjectOfType<UI_LosePanel>()->type, LoseType::HostageDead);
  Picture("hostage-lost");
}

// Every mode's first level with a hostage opens with the hostage tutorial.
TEST(EnemyKindsLevels, TheFirstHostageLevelOfEachModeTeachesHostages) {
  const std::vector<std::string> taught = HostageTutorialLevels();
  std::map<std::string, std::string> first;
  for (const std::string& play : LevelsPlacing("Prefabs/Enemies/Hostage")) first.emplace(Mode(play), play);
  ASSERT_FALSE(first.empty()) << "no level holds a hostage";
  for (const auto& [mode, play] : first)
    EXPECT_NE(std::find(taught.begin(), taught.end(), play), taught.end())
        << play << " has no hostage tutorial";
}

class HostageTutorialRoom : public EnemyKindsRoom, public ::testing::WithParamInterface<std::string> {
 protected:
  TutorialController* Tutorial() const { return world.scene.FindObjectOfType<TutorialController>(); }
  float CardY() const {
    return Tutorial()->Object().FindChild("Card")->GetComponent<engine::RectTransform>()->anchoredPosition.y;
  }
  // The OK button's middle in canvas pixels.
  engine::Vec2 OkButton() const {
    const auto* rect = Tutorial()
                           ->Object()
                           .FindChild("Card")
                           ->FindChild("Content")
                           ->FindChild("OkButton")
                           ->GetComponent<engine::RectTransform>();
    const engine::Vec2 output = rect->LocalToScreen().Apply(rect->Rect().Center());
    return {output.x * 1080.0f / engine::UiScreen::Width(), output.y * 1920.0f / engine::UiScreen::Height()};
  }
  // An aim at the open middle of the room, as the mode takes it.
  void AimAndShoot() {
    if (Mode(GetParam()) == "Gun")
      Tap(Screen({0.0f, 3.0f}));
    else
      Drag({0.0f, 0.0f}, {-0.8f, -0.8f});
    world.Frames(2);
  }
  static bool SomethingFired() {
    return BulletBehaviour::BULLETS_EXISTS > 0 || GrenadeBehaviour::GRENADES_EXISTS > 0;
  }
};

// The panel slides in over the level, holds play until OK, then slides out and lets the player shoot.
TEST_P(HostageTutorialRoom, TheTutorialHoldsPlayUntilOk) {
  Play(GetParam());
  ASSERT_NE(Tutorial(), nullptr) << "the level opens with its tutorial";
  EXPECT_LT(CardY(), -1000.0f) << "it comes in from below";
  world.Frames(60);
  EXPECT_EQ(CardY(), 0.0f);
  Picture("hostage-tutorial-" + Mode(GetParam()));
  AimAndShoot();
  EXPECT_FALSE(SomethingFired()) << "the panel takes the pointer";
  world.Frames(240);
  ASSERT_NE(Tutorial(), nullptr) << "it waits for OK";

  const engine::ObjectRef panel(&Tutorial()->Object());
  Tap(OkButton());
  world.Frames(3);
  ASSERT_TRUE(panel);
  EXPECT_GT(CardY(), 0.0f) << "it leaves upwards";
  ASSERT_TRUE(FramesUntil([&] { return !panel; }, 60));
  AimAndShoot();
  EXPECT_TRUE(SomethingFired()) << "play goes on";
}

INSTANTIATE_TEST_SUITE_P(Shipped, HostageTutorialRoom, ::testing::ValuesIn(HostageTutorialLevels()),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), ':', '_');
                           return name;
                         });

// In the Gun level that teaches hostages, a bullet aimed straight at the hostage loses it.
TEST_F(EnemyKindsRoom, AShotAtTheTaughtHostageLosesWithTheHostagePanel) {
  const std::vector<std::string> taught = HostageTutorialLevels();
  const auto gun =
      std::find_if(taught.begin(), taught.end(), [](const std::string& p) { return Mode(p) == "Gun"; });
  ASSERT_NE(gun, taught.end());
  Play(*gun);
  const engine::ObjectRef panel(&world.scene.FindObjectOfType<TutorialController>()->Object());
  world.scene.FindObjectOfType<TutorialController>()->OnOkButtonPressed();
  ASSERT_TRUE(FramesUntil([&] { return !panel; }, 60));
  HostageController* hostage = world.scene.FindObjectOfType<HostageController>();
  ASSERT_NE(hostage, nullptr);
  const std::size_t enemies = LivingEnemies();

  Tap(Screen(hostage->GetTransform().Position().XY() + engine::Vec2{0.0f, 0.5f}));
  ASSERT_TRUE(FramesUntil([&] { return hostage->Object().GetComponent<NPCEntity>()->IsDead(); }, 60));
  ASSERT_TRUE(FramesUntil([this] { return world.scene.FindObjectOfType<UI_LosePanel>() != nullptr; }, 150));
  EXPECT_EQ(world.scene.FindObjectOfType<UI_LosePanel>()->type, LoseType::HostageDead);
  EXPECT_EQ(world.scene.FindObjectOfType<UI_WinPanel>(), nullptr);
  EXPECT_EQ(LivingEnemies(), enemies) << "the bullet ends in the hostage";
  Picture("hostage-shot-in-level");
}

}  // namespace
