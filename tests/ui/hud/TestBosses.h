/*
 * Test components that receive a HUD row through an interface call, fill it at once and keep a
 * reference to it. Later calls spend or refill through that reference and do nothing while it is
 * empty.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/hud/BulletSprites.h"
#include "ui/hud/IBossBulletListUser.h"
#include "ui/hud/IBossHealthBarUser.h"
#include "ui/hud/UI_BossHealth.h"
#include "ui/hud/UI_BulletsList.h"

namespace hudtest {

// Stand-ins for the two bosses that take over a HUD row, doing with it what those bosses do.
class HealthBarBoss : public engine::Component, public IBossHealthBarUser {
 public:
  void SetHealthBar(UI_BossHealth& healthBar) override {
    healthBar.Initialize(3);
    healthBar.MaxHealth();
    bar = engine::Ref<UI_BossHealth>(&healthBar);
  }
  void Hit() {
    if (UI_BossHealth* b = bar.Get()) b->RemoveHealth();
  }
  engine::Ref<UI_BossHealth> bar;
};

class BulletListBoss : public engine::Component, public IBossBulletListUser {
 public:
  void SetBulletList(UI_BulletsList& bulletList) override {
    // The stage count serves as the bullet count, none of them golden, so the default gives three
    // icons.
    bulletList.InitializeBulletSprites(stages, 0, sprites);
    row = engine::Ref<UI_BulletsList>(&bulletList);
  }
  void NextStage() {
    if (UI_BulletsList* r = row.Get()) r->MaxNormalBullets();
  }
  int stages = 3;
  BulletSprites sprites;
  engine::Ref<UI_BulletsList> row;
};

}  // namespace hudtest
