#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../enemies/EnemyFixture.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/bosses/BossRockController.h"
#include "gameplay/bosses/BossRockHand.h"
#include "gameplay/bosses/BossRockHead.h"
#include "gameplay/bosses/BossRockTutorial.h"
#include "gameplay/bosses/BossesRegistration.h"
#include "gameplay/player/Luchador.h"

namespace {

constexpr const char* ROCK_BOSS = "Prefabs/Bosses/BossRock";
const engine::Vec3 STANDING{0.0f, 5.0f, 0.0f};
const engine::Vec3 SAFE{5.0f, 5.0f, 0.0f};

class PlayerDeaths : public engine::Component {
 public:
  int deaths = 0;
  void Died() { ++deaths; }
};

// The rock boss from its template in a room with a stand-in for the player's character.
class RockBoss : public enemiestest::EnemyFixture {
 protected:
  RockBoss() {
    RegisterBossesComponents(engine::ComponentRegistry::Instance());
    Room();
    NoGravity();
    deaths = GetScene().CreateObject("PlayerDeaths")->AddComponent<PlayerDeaths>();
    GameActions::OnPlayerDie.Register(Observable::Callback<>::Of(deaths, &PlayerDeaths::Died));
    character = GetScene().CreateObject("Character");
    character->SetLayer(GameData::PLAYER_LAYER());
    character->GetTransform().SetPosition(STANDING);
    // It stands as the real character does until thrown: a kinematic body, which Box2D never pairs
    // with the boss's kinematic parts.
    character->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    character->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    character->AddComponent<Luchador>();
    boss = engine::Instantiate(ROCK_BOSS)->GetComponent<BossRockController>();
  }

  engine::GameObject* Part(const std::string& name) { return boss->Object().FindChild("Body/" + name); }
  engine::GameObject* ZoneOf(const std::string& name) { return Part(name)->FindChild("DangerZone"); }
  // The part whose danger zone is up, if any.
  std::string Attacking() {
    for (const char* name : {"RightHand", "LeftHand", "Head"}) {
      engine::GameObject* zone = ZoneOf(name);
      if (zone && zone->ActiveInHierarchy() && !zone->IsDestroying()) return name;
    }
    return "";
  }
  bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }
  IBossAttackingPart* AttackingPart(const std::string& name) {
    engine::GameObject* part = Part(name);
    if (auto* hand = part->GetComponent<BossRockHand>()) return hand;
    return part->GetComponent<BossRockHead>();
  }
  engine::Vec3 StrikePoint(const std::string& name) {
    engine::GameObject* part = Part(name);
    return part->FindChild(name == "Head" ? "HeadBody" : "Fist")->GetTransform().Position();
  }
  void MoveCharacter(engine::Vec3 to) {
    character->GetTransform().SetPosition(to);
    character->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
  }
  // A thrown character moves as a dynamic body; it lands on its feet again for the next part.
  void Throw(engine::Vec3 to) {
    character->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
    MoveCharacter(to);
  }
  void Stand(engine::Vec3 at) {
    character->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    MoveCharacter(at);
  }
  // The zone has seen the character standing in it: leaving it now counts.
  void Flee() {
    Frames(3);
    MoveCharacter(SAFE);
  }
  // The character flees the zone, waits for the blow and then strikes the part.
  void Counter(const std::string& name) {
    Flee();
    IBossAttackingPart* part = AttackingPart(name);
    ASSERT_TRUE(FramesUntil([&] { return part->FinishedPunch(); })) << name << " never struck";
    Throw(StrikePoint(name));
    ASSERT_TRUE(FramesUntil([&] { return part->Defeated(); })) << name << " was never defeated";
    Stand(STANDING);
  }

  BossRockController* boss = nullptr;
  engine::GameObject* character = nullptr;
  PlayerDeaths* deaths = nullptr;
};

TEST_F(RockBoss, AttacksRightHandLeftHandHeadAndDiesAfterTheThirdDefeat) {
  // The template lists the left hand before the head and the right hand.
  std::vector<std::string> order;
  for (int part = 0; part < 3; ++part) {
    ASSERT_TRUE(FramesUntil([&] { return !Attacking().empty(); })) << "attack " << part << " never came";
    order.push_back(Attacking());
    ASSERT_TRUE(FramesUntil([&] { return AttackingPart(order.back())->DangerZoneReady(); }));
    EXPECT_TRUE(hub->died.empty());
    Counter(order.back());
    const int stage = std::min(part + 2, 3);
    EXPECT_TRUE(FramesUntil([&] { return boss->CurrentStage() == stage; }, 2))
        << "each defeat moves the stage on";
  }
  EXPECT_EQ(order, (std::vector<std::string>{"RightHand", "LeftHand", "Head"}));
  ASSERT_TRUE(FramesUntil([&] { return !hub->died.empty(); })) << "the boss sinks back and dies";
  EXPECT_EQ(hub->died.front(), boss);
  EXPECT_EQ(hub->causes, (std::vector<DeathCause>{DeathCause::OtherObject}));
  EXPECT_EQ(deaths->deaths, 0);
}

TEST_F(RockBoss, AFistThatTouchesTheCharacterFirstKillsItOneItReachesFirstIsDefeated) {
  struct Case {
    bool beforeThePunch;
    int playerDeaths;
    bool defeated;
  };
  for (const Case c : {Case{true, 1, false}, Case{false, 0, true}}) {
    SCOPED_TRACE(c.beforeThePunch ? "touched while waiting" : "touched after the blow");
    ASSERT_TRUE(FramesUntil([&] { return Attacking() == "RightHand"; }));
    IBossAttackingPart* hand = AttackingPart("RightHand");
    if (!c.beforeThePunch) {
      Flee();
      ASSERT_TRUE(FramesUntil([&] { return hand->FinishedPunch(); }));
    }
    Throw(StrikePoint("RightHand"));
    // Long enough for a countered fist to recoil, shake and return.
    FramesUntil([&] { return hand->Defeated(); }, 240);
    EXPECT_TRUE(hand->HitByPlayer());
    EXPECT_EQ(deaths->deaths, c.playerDeaths);
    EXPECT_EQ(hand->Defeated(), c.defeated);
    // A fresh boss and character for the next case.
    GetScene().DestroyNow(&boss->Object());
    deaths->deaths = 0;
    Stand(STANDING);
    boss = engine::Instantiate(ROCK_BOSS)->GetComponent<BossRockController>();
  }
}

// The template's points give one hint of each kind per part; a hint past its list shows no hand, and the
// hint of the other kind still goes to its own next point.
TEST_F(RockBoss, TheTutorialHandShowsOneHintPerPointAndSkipsHintsPastItsList) {
  auto* tutorial = engine::Instantiate("Prefabs/Bosses/BossRockTutorial")->GetComponent<BossRockTutorial>();
  Frames(1);
  ASSERT_FALSE(tutorial->hand->ActiveSelf()) << "hidden from the start";
  const std::size_t points = tutorial->escapePoints.size();
  for (std::size_t hint = 0; hint <= points; ++hint) {
    tutorial->StartTutorial(BossRockTutorial::TutorialType::Escape);
    Frames(1);
    EXPECT_EQ(tutorial->hand->ActiveSelf(), hint < points) << "escape hint " << hint;
    tutorial->StopTutorial();
  }
  tutorial->StartTutorial(BossRockTutorial::TutorialType::Attack);
  Frames(1);
  EXPECT_TRUE(tutorial->hand->ActiveSelf()) << "the attack hints have their own points";
  EXPECT_EQ(log.Errors(), 0);
}

// A thrown character is many bodies: the zone lets it go only when the last of them has left.
TEST_F(RockBoss, AFistsZoneCountsTheCharacterGoneOnlyWhenNoPartOfItIsInside) {
  engine::GameObject* limb = GetScene().CreateObject("Limb");
  limb->SetLayer(GameData::PLAYER_LAYER());
  limb->SetParent(character);
  limb->GetTransform().SetLocalPosition({0.0f, -0.9f, 0.0f});
  limb->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
  ASSERT_TRUE(FramesUntil([&] { return Attacking() == "RightHand"; }));
  IBossAttackingPart* hand = AttackingPart("RightHand");
  Frames(3);
  Throw(STANDING);
  Frames(3);
  // The body above the zone's top edge, the limb still in it.
  MoveCharacter(STANDING + engine::Vec3{0.0f, 1.5f, 0.0f});
  Frames(5);
  EXPECT_FALSE(hand->PunchReady()) << "a limb is still inside";
  MoveCharacter(STANDING + engine::Vec3{0.0f, 4.0f, 0.0f});
  Frames(5);
  EXPECT_TRUE(hand->PunchReady());
}

}  // namespace
