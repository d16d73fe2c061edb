#include <gtest/gtest.h>

#include "GameRoomFixture.h"
#include "engine/data/Template.h"
#include "gameplay/enemies/HealthPack.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/player/BulletBehaviour.h"
#include "ui/panels/UI_LosePanel.h"

namespace {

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

}  // namespace
