/*
 * Checks the characters the player must not hit, hostages and judges, and the speech bubble that
 * hostages share. A listener counts the two loss notices, which are raised separately and so are
 * compared separately. Shots come from the fixture's gun, while Fling sends a plain body, which
 * lets the judge test tell a bullet from any other object.
 */
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "engine/data/Project.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "gameplay/enemies/HostageBubble.h"
#include "gameplay/enemies/HostageController.h"

using namespace engine;
using enemiestest::EnemyFixture;

namespace {

struct LossNotices : Component {
  int hostageDied = 0;
  int judgeHit = 0;
  void Died() { ++hostageDied; }
  void Hit() { ++judgeHit; }
};

class HostageTest : public EnemyFixture {
 protected:
  HostageTest() {
    notices = GetScene().CreateObject("LossNotices")->AddComponent<LossNotices>();
    GameActions::OnHostageDie.Register(Observable::Callback<>::Of(notices, &LossNotices::Died));
    GameActions::OnJudgeHitWithBall.Add(Observable::Callback<>::Of(notices, &LossNotices::Hit));
  }
  // The thrown object carries just a body and a collider, no bullet behaviour, and flies level
  // because its gravity is off.
  void Fling(Vec2 from, float speed) {
    GameObject* o = GetScene().CreateObject("Thrown");
    o->GetTransform().SetPosition({from.x, from.y, 0});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    o->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    body->SetVelocity({speed, 0});
  }
  LossNotices* notices = nullptr;
};

TEST_F(HostageTest, ABulletIntoAHostageIsDestroyedAndLosesTheLevelOnce) {
  Room();
  NoGravity();
  GameObject* hostage = Enemy({0, 0}, "Prefabs/Enemies/Hostage");
  Frames(1);
  const ObjectRef shot(&Fire({-3.0f, 0.2f}, {1, 0})->Object());
  for (int i = 0; i < 30 && shot; ++i) Frames(1);
  EXPECT_FALSE(shot) << "the bullet cannot go on to an enemy";
  EXPECT_EQ(notices->hostageDied, 1);
  // The bullet raises this notice too, although its victim is a hostage and not a judge.
  EXPECT_EQ(notices->judgeHit, 1);
  EXPECT_TRUE(hostage->GetComponent<Ragdoll2D>()->RagdollEnabled());
  Fire({-3.0f, 0.2f}, {1, 0});
  Frames(30);
  EXPECT_EQ(notices->hostageDied, 1) << "a dead hostage loses nothing more";
}

TEST_F(HostageTest, TwoHostagesShowOneBubbleAndTheLeftOneIsMirrored) {
  Room();
  GameObject* right = Enemy({2.0f, 0}, "Prefabs/Enemies/Hostage");
  GameObject* left = Enemy({-2.0f, 0}, "Prefabs/Enemies/Hostage");
  Frames(2);
  const auto bubbles = GetScene().FindObjectsOfType<HostageBubble>(true);
  ASSERT_EQ(bubbles.size(), 1u);
  // Of the two hostages, the one at x = 2 holds the single bubble.
  EXPECT_EQ(bubbles[0]->GetTransform().Parent(), &right->FindChild("BubbleHolder")->GetTransform());
  EXPECT_EQ(bubbles[0]->Object().Name(), "HostageBubble");
  EXPECT_GT(right->FindChild("BubbleHolder")->GetTransform().LocalScale().x, 0.0f);
  EXPECT_LT(left->FindChild("BubbleHolder")->GetTransform().LocalScale().x, 0.0f);
  EXPECT_FALSE(bubbles[0]->BubbleText->text.empty());
  // Pops in, stays, and shrinks away within about 2.3 s.
  Transform& bubble = bubbles[0]->SpeechBubble->GetTransform();
  // The largest size is tracked because the bubble is back at 0 by the end; a peak above 1 shows
  // that it overshoots its full size as it pops in.
  float biggest = 0.0f;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    biggest = std::max(biggest, bubble.LocalScale().x);
  }
  EXPECT_GT(biggest, 1.0f);
  EXPECT_EQ(bubble.LocalScale().x, 0.0f);
  // The bubble is hidden by its scale alone; its object stays active.
  EXPECT_TRUE(bubbles[0]->SpeechBubble->ActiveSelf());
}

TEST_F(HostageTest, AHostageAtTheMiddleGetsTheReversedBubble) {
  Room();
  Enemy({0.0f, 0}, "Prefabs/Enemies/Hostage");
  Frames(2);
  const auto bubbles = GetScene().FindObjectsOfType<HostageBubble>(true);
  ASSERT_EQ(bubbles.size(), 1u);
  // Standing exactly at x = 0 already counts as the side that needs the other bubble.
  EXPECT_EQ(bubbles[0]->Object().Name(), "HostageBubble_Reversed");
}

TEST_F(HostageTest, AJudgeHitByABodyVanishesAndOneHitByABulletStays) {
  Room();
  NoGravity();
  GameObject* judge = Enemy({0, 0}, "Prefabs/Enemies/Judge");
  Frames(1);
  const ObjectRef shotJudge(judge);
  Fire({-3.0f, 0.2f}, {1, 0});
  Frames(30);
  EXPECT_TRUE(shotJudge);
  EXPECT_EQ(notices->hostageDied, 1);
  EXPECT_EQ(notices->judgeHit, 1);

  // The second judge stands well away from the first, which is still at x = 0, and the body is
  // flung from between them towards the right.
  const ObjectRef struck(Enemy({4.0f, 0}, "Prefabs/Enemies/Judge"));
  Frames(1);
  Fling({2.5f, 0.2f}, 10.0f);
  Frames(30);
  EXPECT_FALSE(struck);
  EXPECT_EQ(notices->hostageDied, 2);
  // A struck judge adds to the hostage count, from 1 to 2, but leaves this one as the bullet set
  // it.
  EXPECT_EQ(notices->judgeHit, 1);
}

}  // namespace
