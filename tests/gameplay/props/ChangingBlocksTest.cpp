#include <gtest/gtest.h>

#include <vector>

#include "PropsFixture.h"
#include "engine/render/SplineGround.h"
#include "gameplay/props/Explodable.h"
#include "gameplay/props/MoleController.h"
#include "gameplay/props/RemovableBlockade.h"
#include "gameplay/props/ShapeSwitchingBlocks.h"
#include "gameplay/props/TimeTrigger.h"

namespace {

using engine::GameObject;

constexpr float DT = engine::Time::FIXED_DELTA;

class ChangingBlocks : public propstest::PropsFixture {
 protected:
  void Steps(int n) { Frames(n, DT); }
  void Seconds(float s) { Steps(static_cast<int>(s / DT + 0.5f)); }
  static const std::string& Look(GameObject* o) {
    return o->GetComponent<engine::SplineGround>()->profile.look;
  }
};

TEST_F(ChangingBlocks, BlockadeDropsAndComesBackAfterItsTime) {
  GameObject* root = Prop("RemovableBlockade");
  auto* blockade = root->GetComponent<RemovableBlockade>();
  engine::Transform& visual = blockade->visualBlockadeTransform.Get()->GetTransform();
  visual.SetLocalPosition({0.2f, 0.1f, 0.0f});
  blockade->OnCreate();  // the start place is read at creation
  Steps(1);
  blockade->HideBlockade();
  EXPECT_FALSE(blockade->collider.Get()->Enabled());
  EXPECT_EQ(visual.LocalPosition(), (engine::Vec3{0.0f, -0.75f, 0.0f}));
  Seconds(2.9f);
  EXPECT_FALSE(blockade->collider.Get()->Enabled());
  Seconds(0.2f);
  EXPECT_TRUE(blockade->collider.Get()->Enabled());
  EXPECT_EQ(visual.LocalPosition(), (engine::Vec3{0.2f, 0.1f, 0.0f}));
}

// A second removal while down starts its own timer; the first to end brings the blockade back.
TEST_F(ChangingBlocks, TheFirstReturnTimerWins) {
  auto* blockade = Prop("RemovableBlockade")->GetComponent<RemovableBlockade>();
  blockade->HideBlockade();
  Seconds(1.0f);
  blockade->HideBlockade();
  Seconds(2.1f);
  EXPECT_TRUE(blockade->collider.Get()->Enabled());
  blockade->HideBlockade();  // removed again: the second timer of the earlier pair still runs out
  Seconds(1.0f);
  EXPECT_TRUE(blockade->collider.Get()->Enabled());
}

TEST_F(ChangingBlocks, BlockadeThatStaysAwayStaysAway) {
  auto* blockade = Prop("RemovableBlockade")->GetComponent<RemovableBlockade>();
  blockade->canAppearAgain = false;
  blockade->HideBlockade();
  Seconds(10.0f);
  EXPECT_FALSE(blockade->collider.Get()->Enabled());
  blockade->AppearBlockade();
  EXPECT_TRUE(blockade->collider.Get()->Enabled());
}

TEST_F(ChangingBlocks, AppearingBlockSwitchesLookAndColliderTogether) {
  GameObject* root = Prop("AppearingBlock");  // starts as a ghost
  auto* block = root->GetComponent<AppearingPhysicalObject>();
  Steps(1);
  EXPECT_EQ(Look(root), "PropBlockGhost");
  EXPECT_FALSE(block->collider.Get()->Enabled());
  block->ToggleAppear();
  EXPECT_EQ(Look(root), "PropBlockSolid");
  EXPECT_TRUE(block->collider.Get()->Enabled());
  block->SetAppear(true);
  EXPECT_TRUE(block->appeared);
  block->SetAppear(false);
  EXPECT_EQ(Look(root), "PropBlockGhost");
  EXPECT_FALSE(block->collider.Get()->Enabled());
}

// The outline block takes no part in physics until spawned; then it is real and falls.
TEST_F(ChangingBlocks, SpawningBlockBecomesRealOnCommand) {
  engine::PhysicsWorld::Of(GetScene()).SetGravity({0.0f, -10.0f});
  GameObject* root = Prop("SpawningBlock");
  Steps(10);
  EXPECT_EQ(Look(root), "PropBlockGhost");
  EXPECT_FLOAT_EQ(root->GetTransform().Position().y, 0.0f);
  root->GetComponent<SpawningBlockBehaviour>()->spawnBlock();
  Steps(10);
  EXPECT_EQ(Look(root), "PropBlockSolid");
  EXPECT_TRUE(root->GetComponent<engine::Rigidbody2D>()->Simulated());
  EXPECT_LT(root->GetTransform().Position().y, -0.05f);
}

TEST_F(ChangingBlocks, DespawningBlockStopsColliding) {
  GameObject* root = Prop("DespawningBlock");
  Steps(1);
  ASSERT_NE(engine::PhysicsWorld::Of(GetScene()).OverlapPoint({0.0f, 0.0f}), nullptr);
  root->GetComponent<DespawningBlockBehaviour>()->DespawnObject();
  EXPECT_EQ(Look(root), "PropBlockGhost");
  EXPECT_FALSE(root->GetComponent<engine::Rigidbody2D>()->Simulated());
  EXPECT_EQ(engine::PhysicsWorld::Of(GetScene()).OverlapPoint({0.0f, 0.0f}), nullptr);
}

class Mole : public ChangingBlocks {
 protected:
  void SetUp() override {
    root = Prop("Mole");  // rises at 1 s for 0.5 s, goes down at 3 s for 0.3 s, up again at 5 s
    mole = root->GetComponent<MoleController>();
    body = mole->body.Get();
  }
  float BodyY() const { return body->GetTransform().LocalPosition().y; }
  float Height() const { return body->size.y; }
  bool CapShown() const { return mole->cap.Get()->ActiveSelf(); }

  GameObject* root = nullptr;
  MoleController* mole = nullptr;
  engine::SpriteRenderer* body = nullptr;
};

TEST_F(Mole, StartsUndergroundRisesAndDivesOnItsTimer) {
  EXPECT_FLOAT_EQ(mole->maxMovementSize, 1.0f);
  EXPECT_FLOAT_EQ(BodyY(), -1.0f);
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(BodyY(), -1.0f);
  Seconds(1.0f);  // fully out: its own height out of the ground and stretched to twice that
  EXPECT_FLOAT_EQ(BodyY(), 0.0f);
  EXPECT_FLOAT_EQ(Height(), 2.0f);
  EXPECT_FLOAT_EQ(mole->collider.Get()->Size().y, 2.0f);
  EXPECT_FLOAT_EQ(mole->collider.Get()->Offset().y, 1.0f);
  EXPECT_FALSE(CapShown());
  Seconds(1.5f);  // 3.4 s: dived back
  EXPECT_FLOAT_EQ(BodyY(), -1.0f);
  EXPECT_FLOAT_EQ(Height(), 1.0f);
  EXPECT_TRUE(CapShown());
  EXPECT_FALSE(mole->groundParticles.Get()->IsPlaying());
  Seconds(2.0f);  // 5.4 s: out again
  EXPECT_FLOAT_EQ(BodyY(), 0.0f);
}

struct StepCase {
  float value;
  float bodyY;
  float height;
  bool cap;
};

// Below its own height the mole rises out of the ground; beyond it, it stretches; overshoot stretches more.
TEST_F(Mole, HeightForTweenValue) {
  const StepCase cases[] = {
      {0.0f, -1.0f, 1.0f, true}, {0.25f, -0.5f, 1.0f, true}, {0.5f, 0.0f, 1.0f, true},
      {0.55f, 0.0f, 1.1f, true}, {0.6f, 0.0f, 1.2f, false},  {1.0f, 0.0f, 2.0f, false},
      {1.2f, 0.0f, 2.4f, false},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.value);
    mole->MoveAnimStep(c.value);
    EXPECT_NEAR(BodyY(), c.bodyY, 1e-5f);
    EXPECT_NEAR(Height(), c.height, 1e-5f);
    EXPECT_NEAR(mole->collider.Get()->Size().y, c.height, 1e-5f);
    EXPECT_EQ(CapShown(), c.cap);
  }
}

// A hit dives the mole at once, skips the down event and holds it through the cooldown.
TEST_F(Mole, HitDivesAndHoldsTheMoleThroughTheCooldown) {
  TimeTrigger* trigger = mole->timeTrigger.Get();
  ASSERT_NE(trigger, nullptr);
  int downs = 0;
  std::vector<double> rises;
  trigger->OnTriggerDown.Connect(trigger, [&] { ++downs; });
  trigger->OnTriggerRise.Connect(trigger, [&] { rises.push_back(engine::Time::Now()); });
  const double start = engine::Time::Now();
  Seconds(2.0f);
  ASSERT_FLOAT_EQ(BodyY(), 0.0f);
  root->FindChild("Hole")->FindChild("Body")->GetComponent<Explodable>()->OnExplosion({1.0f, 0.0f});
  EXPECT_TRUE(mole->dustParticles.Get()->IsPlaying());
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(BodyY(), -1.0f);
  Seconds(1.0f);  // past the down the timer had planned
  EXPECT_EQ(downs, 0);
  EXPECT_FLOAT_EQ(BodyY(), -1.0f);
  Seconds(1.0f);
  ASSERT_EQ(rises.size(), 2u);
  EXPECT_NEAR(rises[1] - start, 4.0, 2 * DT);
}

// A hit while already diving does not restart the dive.
TEST_F(Mole, HitWhileDivingKeepsTheDive) {
  Seconds(3.1f);  // diving since 3 s
  ASSERT_TRUE(mole->hideTween.isBusy);
  const float y = BodyY();
  mole->OnMoleHit({});
  Steps(1);
  EXPECT_LE(BodyY(), y);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(BodyY(), -1.0f);
}

}  // namespace
