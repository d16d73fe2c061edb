#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "gameplay/bosses/BossMoneyHeistController.h"
#include "ui/hud/BulletSprites.h"
#include "ui/hud/IBossBulletListUser.h"
#include "ui/hud/UI_BulletsList.h"

class Ragdoll2D;

// A staged boss that falls as a ragdoll at each hit and stands up at the next stage in a fresh body;
// the player gets one throw per stage from the ammunition row.
class BossChairThrowingController : public BossMoneyHeistController, public IBossBulletListUser {
 public:
  static constexpr const char* BODY_NAME = "BrakkanBody";
  static constexpr const char* IK_NAME = "IK";
  static constexpr float FALL_TIME = 0.5f;
  static constexpr float STAND_UP_TIME = 0.2f;

  BulletSprites bulletSprites;
  engine::AssetRef<engine::Template> bodyPrefab;

  void OnCreate() override;
  BossType Boss() const override { return BossType::Brakkan; }

  void SetBulletList(UI_BulletsList& bulletsList) override;
  void TurnOnRagdoll(bool turnOn);
  void ChangeBody();

  engine::GameObject* Body() const { return _body.Get(); }

 protected:
  void NextStage() override;

 private:
  engine::Routine StageChange();

  engine::Ref<UI_BulletsList> _bulletList;
  engine::Ref<Ragdoll2D> _ragdoll;
  engine::ObjectRef _body;
};
