#include <algorithm>
#include <string>
#include <vector>

#include "app/GameRoomFixture.h"
#include "core/GameActions.h"
#include "core/levels/GameProgress.h"
#include "core/save/PlayerCurrency.h"
#include "engine/ui/Text.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/player/BulletBehaviour.h"
#include "ui/hud/UI_BulletsList.h"
#include "ui/panels/UI_LosePanel.h"
#include "ui/panels/UI_WinPanel.h"

namespace {

struct InputHeard {
  static inline std::vector<bool> changes;
  static void Changed(bool enabled) { changes.push_back(enabled); }
};

class GameRoom : public GameRoomRun {
 protected:
  GameRoom() {
    InputHeard::changes.clear();
    GameActions::OnInputEnableChanged.Register(Observable::Callback<bool>::Of(&InputHeard::Changed));
  }
  ~GameRoom() override {
    GameActions::OnInputEnableChanged.Unregister(Observable::Callback<bool>::Of(&InputHeard::Changed));
  }

  UI_BulletsList* Bullets() const { return Controller()->GameRoomUI()->Bullets(); }
  std::vector<NPCEntity*> LivingEnemies() const {
    std::vector<NPCEntity*> living;
    for (NPCEntity* npc : world.scene.FindObjectsOfType<NPCEntity>())
      if (!npc->IsDead()) living.push_back(npc);
    return living;
  }
  // Every living enemy hit as a bullet would hit it.
  void KillAllEnemies() {
    for (NPCEntity* npc : LivingEnemies()) npc->Kill(npc->GetTransform().Position().XY(), {4.0f, 1.0f});
  }
  // A gun shot straight up: it leaves the view without touching anyone.
  void MissShot() {
    Drag({-1.0f, 0.0f}, {-1.8f, 5.5f});
    world.Frames(20);
  }
  bool LosePanelOpen() const { return world.scene.FindObjectOfType<UI_LosePanel>() != nullptr; }
  UI_WinPanel* WinPanel() const { return world.scene.FindObjectOfType<UI_WinPanel>(); }
  int Stars(GameMode mode, int level) const {
    return GameProgress::Instance()->GetProgress(mode)->GetLevelStatus(level).levelScore;
  }
};

}  // namespace

TEST_F(GameRoom, GunAmmunitionRunsOutAndTheLossWaitsForTheLastBulletToRest) {
  Play("Gun:1:3");  // 3 bullets and 2 golden ones
  ASSERT_NE(Bullets(), nullptr);
  EXPECT_EQ(Bullets()->BulletsLeft(), 5);
  EXPECT_EQ(Bullets()->Icons().size(), 5u);
  for (int shot = 1; shot <= 4; ++shot) {
    MissShot();
    EXPECT_EQ(Bullets()->BulletsLeft(), 5 - shot);
  }
  InputHeard::changes.clear();
  Drag({-1.0f, 0.0f}, {-1.8f, 5.5f});
  ASSERT_FALSE(InputHeard::changes.empty());
  EXPECT_FALSE(InputHeard::changes.back()) << "input goes off with the last bullet";
  ASSERT_TRUE(FramesUntil([] { return BulletBehaviour::BULLETS_EXISTS == 0; }));
  EXPECT_FALSE(LosePanelOpen()) << "the loss waits half a second after the last bullet rests";
  world.Frames(25);
  EXPECT_FALSE(LosePanelOpen());
  world.Frames(10);
  EXPECT_TRUE(LosePanelOpen());
  EXPECT_TRUE(Controller()->isGameLost);
}
