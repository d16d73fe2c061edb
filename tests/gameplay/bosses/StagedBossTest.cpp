/*
 * Plays both staged bosses from their templates, strikes them through their entity and checks what
 * each hit changes. A typical test spawns a boss with its stage places, calls Hit, lets the stage
 * change run its frames and then reads the stage number, position, health bar, props or body. The
 * hub log inherited from the enemy fixture tells whether a hit ended in a death or was absorbed by
 * a stage. Frames must run between a hit and its checks, because the stage change plays out over
 * time.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "core/GameActions.h"
#include "engine/render/SpriteMesh.h"
#include "gameplay/bosses/BossChairThrowingController.h"
#include "gameplay/bosses/BossMoneyHeistController.h"
#include "gameplay/bosses/StagedBossesRegistration.h"
#include "ui/hud/HudRegistration.h"

namespace {

constexpr const char* MONEY_HEIST = "Prefabs/Bosses/BossMoneyHeist";
constexpr const char* CHAIR_THROWING = "Prefabs/Bosses/BossChairThrowing";
// A stage change of either boss is over well within this.
constexpr int STAGE_CHANGE_FRAMES = 75;

class StagedBossTest : public enemiestest::EnemyFixture {
 protected:
  StagedBossTest() {
    // Both registrations come before the first Instantiate, which builds components from the type
    // names in a template.
    RegisterStagedBossesComponents(engine::ComponentRegistry::Instance());
    // The chair boss's template names the ammunition row's icons.
    RegisterHudComponents(engine::ComponentRegistry::Instance());
    Room();
  }

  // The level's stage places at x = -3, 0, 3, each with a prop.
  template <class Boss>
  Boss* Spawn(const char* path, int stageCount) {
    // The boss starts at x = -3, the first stage's own place, so each later change of x comes from
    // a stage change.
    engine::GameObject* object = engine::Instantiate(path, nullptr, engine::Vec3{-3, 0, 0});
    Boss* boss = object->GetComponent<Boss>();
    for (int i = 0; i < stageCount; ++i) {
      engine::GameObject* place = GetScene().CreateObject("Stage" + std::to_string(i));
      place->GetTransform().SetPosition({-3.0f + 3.0f * static_cast<float>(i), 0, 0});
      engine::GameObject* prop = GetScene().CreateObject("Prop" + std::to_string(i));
      props.emplace_back(prop);
      // The list is filled before the first frame runs, so the boss's first updates already see
      // its stages and can hide the props of the later ones.
      boss->stages.push_back(BossStage{place, false, prop});
    }
    Frames(2);
    return boss;
  }
  static void Hit(EnemyController& boss) {
    // The blow lands at the boss's own position with no force. It takes the same path as a kill
    // order to an enemy, and the boss decides whether that costs a stage or its life.
    boss.entity->Kill(engine::Vec2(boss.GetTransform().Position().XY()), {0, 0});
  }
  float BarWidth(BossMoneyHeistController& boss) const {
    return boss.hpBar->Object().FindChild("Front")->GetTransform().LocalScale().x;
  }

  // References rather than plain pointers: they turn false once the object is destroyed, which is
  // how the tests see that a prop is gone.
  std::vector<engine::ObjectRef> props;
};

TEST_F(StagedBossTest, MoneyHeistBossLosesOneStagePerCountedHitAndDiesAtTheLast) {
  auto* boss = Spawn<BossMoneyHeistController>(MONEY_HEIST, 3);
  EXPECT_TRUE(hub->spawned.empty()) << "a staged boss never announces itself";
  EXPECT_TRUE(props[0]->ActiveSelf());
  EXPECT_FALSE(props[1]->ActiveSelf());
  const float fullBar = BarWidth(*boss);
  // With three stages two hits are survivable. Hit 1 leaves the boss at x = 0 with 2/3 of the bar,
  // hit 2 at x = 3 with 1/3.
  for (int hit = 1; hit <= 2; ++hit) {
    Hit(*boss);
    Frames(1);
    Hit(*boss);  // during the stage change: ignored
    Frames(STAGE_CHANGE_FRAMES);
    EXPECT_EQ(boss->CurrentStage(), hit);
    EXPECT_NEAR(boss->GetTransform().Position().x, -3.0f + 3.0f * static_cast<float>(hit), 1e-3f);
    EXPECT_NEAR(BarWidth(*boss), fullBar * static_cast<float>(3 - hit) / 3.0f, 1e-4f);
    EXPECT_FALSE(props[hit - 1]) << "the previous stage's props are destroyed";
    EXPECT_TRUE(props[hit]->ActiveSelf());
    EXPECT_TRUE(hub->died.empty());
    EXPECT_TRUE(hub->ragdolls.empty());
    EXPECT_FALSE(boss->IsHit());
  }
  Hit(*boss);
  // The fatal hit starts no stage change, so two frames are enough here.
  Frames(2);
  // An assertion, since the next line would read past the end of an empty list.
  ASSERT_EQ(hub->died.size(), 1u);
  EXPECT_EQ(hub->died[0], boss);
  EXPECT_EQ(hub->events, (std::vector<std::string>{"ragdoll", "died", "death"}));
  EXPECT_FALSE(boss->hpBar->Object().ActiveSelf());
}

class InputLog : public engine::Component {
 public:
  int turnedOff = 0;
  void Changed(bool on) {
    // Just the switch-offs count: a stage change turns the input off once, so their number is the
    // number of stage changes.
    if (!on) ++turnedOff;
  }
};

// Off screen the boss takes the hit once: its stage change brings it back to a place that is off screen
// too, and it must not go through stage changes for as long as it stands there.
TEST_F(StagedBossTest, AnOffScreenBossTakesItsOffScreenHitOnce) {
  auto* boss = Spawn<BossMoneyHeistController>(MONEY_HEIST, 3);
  auto* input = GetScene().CreateObject("InputLog")->AddComponent<InputLog>();
  GameActions::OnInputEnableChanged.Register(Observable::Callback<bool>::Of(input, &InputLog::Changed));
  // The camera sits at x = 0 and shows 8 units above and below its middle, so x = 40 is out of
  // view unless the picture is five times as wide as it is high.
  const float offScreen = 40.0f;
  for (const BossStage& stage : boss->stages) stage.position->GetTransform().SetPosition({offScreen, 0, 0});
  boss->GetTransform().SetPosition({offScreen, 0, 0});
  // Room for five stage changes in a row, so a boss that kept hitting itself would be counted more
  // than once.
  Frames(STAGE_CHANGE_FRAMES * 5);
  EXPECT_EQ(input->turnedOff, 1) << "one stage change";
  EXPECT_EQ(boss->CurrentStage(), 0) << "the off-screen rule counts no stage";
  EXPECT_FALSE(boss->IsHit()) << "the boss takes hits again";
  EXPECT_TRUE(hub->died.empty());
  // A real hit still counts.
  Hit(*boss);
  Frames(STAGE_CHANGE_FRAMES);
  EXPECT_EQ(boss->CurrentStage(), 1);
}

// Every part look the body wears, in the object tree's order.
std::vector<std::string> PartLooks(engine::GameObject& object) {
  // The order is part of the result, so two bodies compare equal when the same parts wear the same
  // looks in the same places.
  std::vector<std::string> looks;
  for (const engine::SpriteMesh* mesh : object.GetComponentsInChildren<engine::SpriteMesh>())
    for (const engine::SpriteMeshPart& part : mesh->parts) looks.push_back(part.look);
  return looks;
}

// A staged boss never announces itself, yet fights in the world's enemy look as the enemies do.
TEST_F(StagedBossTest, AStagedBossWearsTheWorldsEnemyLook) {
  engine::GameObject* enemy = Enemy({-6, 0});
  auto* boss = Spawn<BossMoneyHeistController>(MONEY_HEIST, 1);
  const std::vector<std::string> looks = PartLooks(boss->Object());
  // Two empty lists would compare equal and prove nothing.
  ASSERT_FALSE(looks.empty());
  EXPECT_EQ(looks, PartLooks(*enemy));
}

struct EmptyCase {
  const char* name;
  const char* path;
};

// A separate class, because a parameterised test needs the parameter interface on top of the
// shared fixture.
class EmptyStageList : public StagedBossTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyStageList, TheFirstCountedHitKills) {
  // Spawn is passed over and no stage is added, so the boss has no place to move to and no stage
  // to lose.
  engine::GameObject* object = engine::Instantiate(GetParam().path, nullptr, engine::Vec3{0, 0, 0});
  Frames(2);
  // One type serves both cases: the lookup has to find the chair boss's controller through it too,
  // or Hit would dereference null.
  auto* boss = object->GetComponent<BossMoneyHeistController>();
  Hit(*boss);
  Frames(2);
  EXPECT_EQ(hub->died.size(), 1u);
  // A share of the bar or a position worked out from zero stages could turn into NaN or infinity.
  EXPECT_TRUE(Finite(object->GetTransform().Position()));
  EXPECT_EQ(log.Errors(), 0);
}

// The last argument names each run after its case, such as MoneyHeist, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Bosses, EmptyStageList,
                         ::testing::Values(EmptyCase{"MoneyHeist", MONEY_HEIST},
                                           EmptyCase{"ChairThrowing", CHAIR_THROWING}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagedBossTest, ChairBossStandsUpInAFreshBodyAtEachStage) {
  auto* boss = Spawn<BossChairThrowingController>(CHAIR_THROWING, 3);
  EXPECT_EQ(boss->Boss(), BossType::Brakkan);
  for (int hit = 1; hit <= 2; ++hit) {
    // Taken before the hit, so that it still refers to the old body after the boss has replaced
    // it.
    engine::ObjectRef oldBody = boss->Body();
    ASSERT_TRUE(oldBody);
    Hit(*boss);
    Frames(STAGE_CHANGE_FRAMES);
    engine::GameObject* body = boss->Body();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(oldBody) << "the fallen body is gone";
    EXPECT_EQ(body->Parent(), &boss->Object());
    // The boss's links have to follow the new body. Left on the fallen one they would refer to
    // destroyed objects, and the next stage could not aim or animate.
    EXPECT_EQ(boss->ik.Get(), body->FindChild("IK"));
    EXPECT_EQ(boss->animator.Get(), body->GetComponent<engine::Animator>());
    EXPECT_TRUE(boss->animator->Enabled());
    EXPECT_NEAR(boss->GetTransform().Position().x, -3.0f + 3.0f * static_cast<float>(hit), 1e-3f);
  }
  Hit(*boss);
  Frames(2);
  EXPECT_EQ(hub->died.size(), 1u);
}

}  // namespace
