/*
 * Checks what sets the special enemies and their props apart: armour that falls off, a blocker
 * that catches bullets, a medic that throws packs, a runner that turns back and a shield that
 * reflects. The tests spawn prefabs, run frames and read both the hub's lists and the counters of
 * a second listener, which hears the armour and board notices. That listener and the hub sit on
 * scene roots of their own and must survive when a test clears the scene between cases. The last
 * test asserts little and leaves a picture to be looked at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "core/GameData.h"
#include "engine/data/Project.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Graphics.h"
#include "gameplay/enemies/ArmoredEnemy.h"
#include "gameplay/enemies/BlockerEnemy.h"
#include "gameplay/enemies/HealthPack.h"
#include "gameplay/enemies/MedicEnemy.h"
#include "gameplay/enemies/ReflectShield.h"
#include "gameplay/enemies/RunnerEnemy.h"

using namespace engine;
using enemiestest::EnemyFixture;

namespace {

// Counts the hub's notices that only the kinds raise.
struct KindNotices : Component {
  int undressed = 0;
  int boardHits = 0;
  void Undressed() { ++undressed; }
  void BoardHit() { ++boardHits; }
};

class EnemyKindsTest : public EnemyFixture {
 protected:
  // The callbacks point at this component, so it has to stay alive for as long as a test may raise
  // the notices.
  EnemyKindsTest() {
    notices = GetScene().CreateObject("KindNotices")->AddComponent<KindNotices>();
    GameActions::OnArmoredGuyUndressed.Add(Observable::Callback<>::Of(notices, &KindNotices::Undressed));
    GameActions::OnCoachBoardHit.Add(Observable::Callback<>::Of(notices, &KindNotices::BoardHit));
  }
  // The condition is tested before each frame, so no frame runs if it already holds. After the
  // limit it is tested once more and returned, so a timeout shows up as false in the caller's
  // ASSERT.
  bool FramesUntil(const std::function<bool()>& done, int limit = 120) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }
  static bool Active(GameObject* root, const char* path) {
    // A path that finds no child counts as inactive.
    GameObject* o = root->FindChild(path);
    return o && o->ActiveSelf();
  }
  KindNotices* notices = nullptr;
};

TEST_F(EnemyKindsTest, ArmourBouncesTheFirstBulletAndTheSecondKills) {
  Room();
  NoGravity();
  GameObject* enemy = Enemy({0, 0}, "Prefabs/Enemies/EnemyArmored");
  Frames(1);
  EXPECT_TRUE(hub->spawned.empty()) << "the armoured enemy never announces itself";
  BulletBehaviour* first = Fire({-3.0f, 0.2f}, {1, 0});
  // The reference turns false once the bullet is destroyed. It is asserted before the raw pointer
  // is used again to read the velocity.
  const ObjectRef firstShot(&first->Object());
  ASSERT_TRUE(FramesUntil([&] { return notices->undressed > 0; }));
  Frames(2);
  ASSERT_TRUE(firstShot);
  EXPECT_LT(first->GetComponent<Rigidbody2D>()->Velocity().x, 0.0f) << "the bullet bounced back";
  EXPECT_TRUE(hub->causes.empty()) << (hub->causes.empty() ? -1 : static_cast<int>(hub->causes[0]));
  EXPECT_FALSE(enemy->GetComponent<NPCEntity>()->IsDead());
  EXPECT_FALSE(Active(enemy, "Torso/BigDude"));
  EXPECT_TRUE(Active(enemy, "Torso/SmallDude"));
  // The hit area changes along with the picture, from the big trigger to the small one, so the
  // second bullet meets the undressed enemy.
  EXPECT_FALSE(Active(enemy, "Trigger_Big"));
  EXPECT_TRUE(Active(enemy, "Trigger_Small"));
  GameObject* parts = GetScene().Find("ArmorParts");
  ASSERT_NE(parts, nullptr);
  EXPECT_EQ(parts->GetTransform().Parent(), nullptr) << "the armour leaves the body";
  // The bounced bullet is removed and a frame is run, so that what happens next can only come from
  // the second shot.
  GetScene().Destroy(&first->Object());
  Frames(1);

  Fire({-3.0f, 0.2f}, {1, 0});
  ASSERT_TRUE(FramesUntil([&] { return !hub->causes.empty(); }));
  EXPECT_EQ(hub->causes, std::vector<DeathCause>{DeathCause::Bullet});
  EXPECT_EQ(notices->undressed, 1);
  EXPECT_TRUE(enemy->GetComponent<Ragdoll2D>()->RagdollEnabled());

  // The third shot meets a body that is already a ragdoll; neither the death nor the undressing
  // may be counted again.
  Fire({-3.0f, 0.2f}, {1, 0});
  Frames(30);
  EXPECT_EQ(hub->causes.size(), 1u) << "a dead armoured enemy changes nothing";
  EXPECT_EQ(notices->undressed, 1);
}

TEST_F(EnemyKindsTest, ABlockerCatchesBulletsFromEitherSideAndFacesThem) {
  struct Case {
    const char* what;
    float from;
    float aim;
    float facing;
  };
  // Facing is the turn about the y axis in degrees: 0 looks at a bullet coming from x = -3, and
  // 180 at one coming from x = 3.
  for (const Case& c :
       {Case{"from the left", -3.0f, 1.0f, 0.0f}, Case{"from the right", 3.0f, -1.0f, 180.0f}}) {
    SCOPED_TRACE(c.what);
    Room();
    NoGravity();
    GameObject* blocker = Enemy({0, 0}, "Prefabs/Enemies/EnemyBlocker");
    Frames(1);
    const ObjectRef shot(&Fire({c.from, 0.2f}, {c.aim, 0})->Object());
    ASSERT_TRUE(FramesUntil([&] { return !shot; })) << "the bullet was caught";
    Frames(10);
    EXPECT_TRUE(hub->causes.empty());
    EXPECT_FALSE(blocker->GetComponent<NPCEntity>()->IsDead());
    EXPECT_NEAR(blocker->GetTransform().EulerAngles().y, c.facing, 0.5f);
    // The notices are spared as well as the hub, because the registered callbacks still point at
    // them.
    for (auto& root : std::vector<GameObject*>(GetScene().Roots()))
      if (root != &hub->Object() && root != &notices->Object()) GetScene().DestroyNow(root);
    hub->Reset();
  }
}

TEST_F(EnemyKindsTest, AMedicThrowsOnePackAtEachFallenBodyInTurn) {
  Room();
  NoGravity();
  GameObject* medic = Enemy({2.5f, 0}, "Prefabs/Enemies/EnemyMedic");
  GameObject* a = Enemy({-2.0f, 0});
  GameObject* b = Enemy({-3.5f, 0});
  Frames(1);
  // The deaths are caused directly on the entities, and the medic's queue already holds both
  // bodies before another frame has run.
  a->GetComponent<NPCEntity>()->OnExplosion({-1, 1});
  b->GetComponent<NPCEntity>()->OnExplosion({-1, 1});
  auto* healer = medic->GetComponent<MedicEnemy>();
  EXPECT_EQ(healer->reviveQueue.size(), 2u);
  std::vector<int> packsInAir;
  int most = 0;
  bool landedNearBody = false;
  for (int i = 0; i < 240; ++i) {
    Frames(1);
    const auto packs = GetScene().FindObjectsOfType<HealthPack>();
    most = std::max<int>(most, static_cast<int>(packs.size()));
    // A pack is looked at in every frame of its flight, since it is gone from the scene
    // afterwards. Coming within 0.5 of its full distance counts as reaching the body.
    for (HealthPack* pack : packs)
      if (pack->currentDist >= pack->initialDistance - 0.5f) landedNearBody = true;
    // A count is stored when it differs from the last one, so frames showing 0, 0, 1, 1, 0 become
    // 0, 1, 0. Two separate throws therefore read 0, 1, 0, 1, 0, while overlapping ones would show
    // a 2.
    if (packsInAir.empty() || packsInAir.back() != static_cast<int>(packs.size()))
      packsInAir.push_back(static_cast<int>(packs.size()));
  }
  EXPECT_EQ(packsInAir, (std::vector<int>{0, 1, 0, 1, 0})) << "two throws, one after the other";
  EXPECT_EQ(most, 1);
  EXPECT_TRUE(landedNearBody);
  EXPECT_TRUE(healer->reviveQueue.empty());
  EXPECT_TRUE(healer->canThrow);
}

TEST_F(EnemyKindsTest, APackWhoseBodyIsGoneEndsItsFlight) {
  Room();
  GameObject* pack = Instantiate("Prefabs/Enemies/HealthPack", nullptr, Vec3(0, 0, 0));
  GameObject* body = Enemy({3, 0});
  pack->GetComponent<HealthPack>()->Initialize(body->GetComponent<Ragdoll2D>());
  Frames(2);
  // The body vanishes two frames into the flight, so the pack loses its target before it can
  // arrive.
  GetScene().DestroyNow(body);
  const ObjectRef ref(pack);
  Frames(2);
  EXPECT_FALSE(ref);
}

TEST_F(EnemyKindsTest, ARunnerWalksItsLineBrakesAndTurns) {
  Room();
  GameObject* runner = Enemy({-1.0f, 0}, "Prefabs/Enemies/EnemyRunner");
  auto* walk = runner->GetComponent<RunnerEnemy>();
  // The numbers below rest on this distance: from x = -1 a run of 3 ends at x = 2. If the prefab's
  // value changes, the test stops here instead of failing further down for an unclear reason.
  ASSERT_NEAR(walk->runDistance, 3.0f, 1e-4f);
  Transform& picture = runner->FindChild("Torso")->GetTransform();
  const float facing = picture.LocalScale().x;
  std::vector<float> xs;
  float slowest = 1.0f;
  for (int i = 0; i < 60 * 3; ++i) {
    Frames(1);
    xs.push_back(runner->GetTransform().Position().x);
    // The speed is sampled only while the turn is pending. The start value of 1 stays if that
    // state never comes, and the check below then fails.
    if (walk->waitForAnimation) slowest = std::min(slowest, std::abs(walk->moveDirection));
  }
  const auto farthest = std::max_element(xs.begin(), xs.end());
  EXPECT_NEAR(*farthest, -1.0f + 3.0f, 0.35f) << "it walks its distance to the right";
  EXPECT_LT(slowest, 0.5f) << "it brakes before it turns";
  EXPECT_LT(xs.back(), *farthest - 1.0f) << "then runs back";
  EXPECT_EQ(walk->moveDirection, -1.0f) << "at full speed";
  EXPECT_EQ(picture.LocalScale().x, -facing) << "facing the other way";
  // On its way back the runner may not pass its starting point, save for a small slack of 0.05.
  EXPECT_GE(*std::min_element(xs.begin(), xs.end()), -1.0f - 0.05f);
}

TEST_F(EnemyKindsTest, ARunnerStartsWhereItsStartShareSays) {
  Room();
  GameObject* runner = Build(R"({"template": "Prefabs/Enemies/EnemyRunner", "components":
      [{"type": "RunnerEnemy", "startPercent": 0.5}]})");
  Frames(2);
  // Half of a run of 3 from the origin is x = 1.5; the tolerance leaves room for the steps taken
  // during the two frames.
  EXPECT_NEAR(runner->GetTransform().Position().x, 1.5f, 0.1f);
}

TEST_F(EnemyKindsTest, AShieldSendsProjectilesBackAndLetsOthersPass) {
  struct Case {
    std::string_view layer;
    float vxAfter;
    int hits;
  };
  for (const Case& c : {Case{"Grenade", -5.0f, 1}, Case{"Bullet", -5.0f, 1}, Case{"Default", 5.0f, 0}}) {
    SCOPED_TRACE(std::string(c.layer));
    NoGravity();
    GameObject* shield = Instantiate("Prefabs/Enemies/ReflectShield", nullptr, Vec3(0, 0, 0));
    Frames(1);
    GameObject* o = GetScene().CreateObject("Thrown");
    // The cases differ in nothing but the layer, so the layer alone decides between bouncing and
    // passing.
    o->SetLayer(Project::LayerIndex(c.layer));
    o->GetTransform().SetPosition({-1.0f, 0, 0});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    o->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    body->SetVelocity({5, 0});
    notices->boardHits = 0;
    Frames(20);
    // The speed has to survive the bounce: 5 becomes -5, not a slower return.
    EXPECT_NEAR(body->Velocity().x, c.vxAfter, 0.01f);
    EXPECT_EQ(notices->boardHits, c.hits);
    GetScene().DestroyNow(o);
    GetScene().DestroyNow(shield);
  }
}

// Each kind standing in a row, for a person to look at.
TEST_F(EnemyKindsTest, TheKindsStandingSideBySide) {
  // Graphics must be up before the scene is drawn, and a failure ends the test before anything is
  // spawned.
  ASSERT_TRUE(Graphics::Init(true, 540, 960, "kinds"));
  Room(4.0f);
  NoGravity();
  const char* kinds[] = {"Prefabs/Enemies/EnemyArmored", "Prefabs/Enemies/EnemyBlocker",
                         "Prefabs/Enemies/EnemyMedic"};
  for (int i = 0; i < 3; ++i) Enemy({-1.5f + 1.5f * i, 0.6f}, kinds[i]);
  Enemy({-1.5f, -3.0f}, "Prefabs/Enemies/Hostage");
  Enemy({0.0f, -3.0f}, "Prefabs/Enemies/Judge");
  // With its speed at 0 the runner keeps its place in the row through the 100 frames before the
  // picture.
  Instantiate("Prefabs/Enemies/EnemyRunner", nullptr, Vec3(1.0f, -3.0f, 0))
      ->GetComponent<RunnerEnemy>()
      ->runSpeed = 0;
  Instantiate("Prefabs/Enemies/HealthPack", nullptr, Vec3(1.9f, 2.6f, 0));
  Instantiate("Prefabs/Enemies/ReflectShield", nullptr, Vec3(-1.9f, 2.9f, 0));
  Instantiate("Prefabs/Enemies/CoachBoard", nullptr, Vec3(0.0f, 3.0f, 0));
  Frames(100);
  Graphics::RenderFrame(GetScene());
  EXPECT_TRUE(Graphics::SavePng(std::string(TS_BINARY_DIR) + "/enemy-kinds-540.png"));
  Graphics::Shutdown();
}

}  // namespace
