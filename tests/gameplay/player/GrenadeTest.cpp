/*
 * Checks the life of thrown shots: the countdown, the blast's push, the split into fragments,
 * bursting on contact, the throw, and the static counts of live shots. Most tests are tables of
 * cases that share one scene, so a case spawns its shot, runs frames, checks, and calls Clear
 * before the next. The counts outlive any single object or scene, which is why they are compared
 * with zero after the shots have ended by different routes. Frames are counted at 60 a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ShotsFixture.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "gameplay/player/GrenadeCountdown.h"
#include "gameplay/props/ExplosionBox.h"

using namespace engine;
using playertest::ShotsFixture;

namespace {

constexpr float DEG = std::numbers::pi_v<float> / 180.0f;

// The helpers are public because the setup lambdas further down call them through a GrenadeTest
// reference, which protected access from a test's derived class would not allow.
class GrenadeTest : public ShotsFixture {
 public:
  GrenadeBehaviour* Grenade(const char* kind, Vec2 at) {
    return Weapon(kind, at)->GetComponent<GrenadeBehaviour>();
  }
  std::string CountdownText() {
    auto* countdown = world.scene.FindObjectOfType<GrenadeCountdown>();
    return countdown && countdown->text ? countdown->text->text : "(none)";
  }
  std::vector<GrenadeBehaviour*> Fragments() {
    std::vector<GrenadeBehaviour*> out;
    // Fragments already marked for destruction can still be found in the scene, so they are
    // filtered out.
    for (auto* g : world.scene.FindObjectsOfType<GrenadeBehaviour>())
      if (g->ClusterFragment && !g->IsDestroying()) out.push_back(g);
    return out;
  }
  void Clear() {
    // Walks a copy, since destroying roots changes the scene's list. The camera stays for the next
    // case, and the frame afterwards lets the destruction and the live counts settle.
    for (GameObject* root : std::vector<GameObject*>(world.scene.Roots()))
      if (root->Name() != "Main Camera") world.scene.Destroy(root);
    Frames(1);
  }
};

TEST_F(GrenadeTest, CountdownReadsThreeTwoOneAndTheGrenadeBurstsAtThreeSeconds) {
  NoGravity();
  GrenadeBehaviour* grenade = Grenade("CountdownGrenade", {0.0f, 0.0f});
  Ref<GrenadeBehaviour> ref = grenade;
  auto* countdown = world.scene.FindObjectOfType<GrenadeCountdown>();
  ASSERT_NE(countdown, nullptr);
  ASSERT_TRUE(countdown->text);
  EXPECT_EQ(countdown->text->sortingOrder, 1200);
  std::vector<std::string> shown;
  // 178 frames are 2.97 seconds, just short of the burst, and the 4 frames further down bring the
  // total to 3.03. A text is stored only when it changes, so a number that came back later would
  // show up as an extra entry.
  for (int frame = 0; frame < 178; ++frame) {
    Frames(1);
    if (shown.empty() || shown.back() != CountdownText()) shown.push_back(CountdownText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  playertest::ExpectNear(countdown->GetTransform().Position(), {0.0f, 0.5f}, 1e-4f, "over the grenade");
  EXPECT_TRUE(ref);
  Frames(4);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.scene.FindObjectOfType<GrenadeCountdown>(), nullptr);
  EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
}

TEST_F(GrenadeTest, TheBlastPushesBodiesByTheirOffsetTimesThePowerAndSetsOffExplosives) {
  NoGravity();
  GrenadeBehaviour* grenade = Grenade("CountdownGrenade", {0.0f, 0.0f});
  // Read now, because the grenade is gone by the time the speeds are compared.
  const float power = grenade->explosionPower;
  struct Case {
    const char* name;
    Vec2 at;
    const char* layer;
    bool pushed;
  };
  // The impulse is the offset times the power, so it grows with distance inside the radius: the
  // body at 1.8 gets 3.6 times the impulse of the one at 0.5. At 2.5 it is out of reach and gets
  // none. The Player and Bullet bodies are in range and are left alone because of their layers.
  const Case cases[] = {
      {"near", {0.5f, 0.0f}, "Default", true},        {"far", {0.0f, -1.8f}, "Default", true},
      {"diagonal", {-1.0f, 1.0f}, "Enemy", true},     {"outside", {2.5f, 0.0f}, "Default", false},
      {"the thrower", {0.0f, 1.0f}, "Player", false}, {"a bullet", {1.0f, 1.0f}, "Bullet", false},
  };
  std::vector<Rigidbody2D*> bodies;
  for (const Case& c : cases) bodies.push_back(Body(c.name, c.at, c.layer)->GetComponent<Rigidbody2D>());
  GameObject* box = Spawn("Prefabs/Props/ExplosionBox", {1.2f, -1.0f, 0.0f});
  box->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  Ref<ExplosionBox> boxRef = box->GetComponent<ExplosionBox>();
  Ref<GrenadeBehaviour> ref = grenade;
  while (ref) Frames(1);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const Vec2 v = bodies[i]->Velocity();
    const Vec2 expected = cases[i].pushed ? cases[i].at * power / bodies[i]->Mass() : Vec2{};
    EXPECT_NEAR(v.x, expected.x, 1e-3f);
    EXPECT_NEAR(v.y, expected.y, 1e-3f);
  }
  ASSERT_TRUE(boxRef);
  EXPECT_TRUE(boxRef->exploding);
  Frames(12);
  EXPECT_FALSE(boxRef) << "the box goes off after its short hold";
}

TEST_F(GrenadeTest, ClusterFragmentsSpreadEvenlyAroundTheBlast) {
  NoGravity();
  struct Case {
    int number;
    std::vector<float> angles;
  };
  // The angle between fragments is cut to whole degrees: 360 / 7 is 51.4 and becomes 51, so the
  // seventh sits at 306 and the last gap is 54. A number of 0 must make no fragments.
  const Case cases[] = {
      {3, {0, 120, 240}},
      {7, {0, 51, 102, 153, 204, 255, 306}},
      {1, {0}},
      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const Vec2 centre{0.5f, -0.5f};
    GrenadeBehaviour* cluster = Grenade("ClusterGrenade", centre);
    cluster->ClusterNumber = c.number;
    const float power = cluster->explosionPower;
    const float radius = cluster->explosionRadius;
    cluster->Explode();
    // Collected before any frame runs, so positions and speeds are those of the spawn, and the
    // parent can still be read for its fuse. Matching by index relies on the fragments being
    // listed in the order of their angles.
    std::vector<GrenadeBehaviour*> fragments = Fragments();
    ASSERT_EQ(fragments.size(), c.angles.size());
    for (std::size_t i = 0; i < fragments.size(); ++i) {
      SCOPED_TRACE(i);
      GrenadeBehaviour* f = fragments[i];
      const Vec2 offset = f->GetTransform().Position().XY() - centre;
      EXPECT_NEAR(offset.Length(), 0.5f, 1e-4f);
      EXPECT_NEAR(DeltaAngle(std::atan2(offset.y, offset.x) / DEG, c.angles[i]), 0.0f, 1e-3f);
      EXPECT_NEAR(DeltaAngle(f->GetTransform().EulerAngles().z, c.angles[i]), 0.0f, 1e-3f);
      const Vec2 v = f->PhysicalBody()->Velocity();
      // The push goes outwards along the fragment's own offset. With that offset at 0.5, the
      // impulse is 0.05 of the parent's power.
      const Vec2 expected = offset * power * 0.1f / f->PhysicalBody()->Mass();
      EXPECT_NEAR(v.x, expected.x, 1e-3f);
      EXPECT_NEAR(v.y, expected.y, 1e-3f);
      EXPECT_TRUE(f->explodeByCollsion);
      // A fragment must not split again, or each burst would spawn further ones.
      EXPECT_FALSE(f->ClusterExplode);
      EXPECT_EQ(f->ClusterNumber, 0);
      EXPECT_NEAR(f->explosionPower, power * 0.3f, 1e-4f);
      EXPECT_NEAR(f->explosionRadius, radius * 0.3f, 1e-4f);
      EXPECT_FLOAT_EQ(f->TimeLeftToExplode(), cluster->timeToExplode);
    }
    Frames(1);
    EXPECT_EQ(Fragments().size(), c.angles.size()) << "the parent's blast does not set its fragments off";
    Clear();
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
  }
}

TEST_F(GrenadeTest, ImpactGrenadeSparesTheThrowerForHalfASecondAndCountdownOnesNeverBurstOnContact) {
  NoGravity();
  struct Case {
    const char* kind;
    const char* layer;
    const char* tag;
    float age;
    bool exploded;
    bool gone;
  };
  // The half second of grace is bracketed by 0.2 and 0.7: the 6 frames run below add only 0.1, so
  // the first stays under it. Other layers get no grace, as the case at age 0 shows. A Barrier
  // removes the grenade without a blast, while a Trampoline leaves it alive.
  const Case cases[] = {
      {"ImpactGrenade", "Player", "Untagged", 0.2f, false, false},
      {"ImpactGrenade", "Player", "Untagged", 0.7f, true, true},
      {"ImpactGrenade", "Default", "Untagged", 0.0f, true, true},
      {"ImpactGrenade", "Default", "Barrier", 0.7f, false, true},
      {"ImpactGrenade", "Default", "Trampoline", 0.7f, false, false},
      {"CountdownGrenade", "Default", "Untagged", 0.7f, false, false},
      {"ClusterFragment", "Default", "Untagged", 0.1f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " on " + c.layer + "/" + c.tag + " at " + std::to_string(c.age));
    GrenadeBehaviour* grenade = Grenade(c.kind, {0.0f, 0.0f});
    Ref<GrenadeBehaviour> ref = grenade;
    // Winding the fuse down gives the grenade its age without running frames for it.
    grenade->timeLeftToExplode = grenade->timeToExplode - c.age;
    GameObject* other = Body("Other", {0.0f, -0.6f}, c.layer);
    other->SetTag(c.tag);
    other->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    grenade->PhysicalBody()->SetVelocity({0.0f, -6.0f});
    // At a speed of 6, these 0.1 seconds cover 0.6, the whole distance to the other body's centre,
    // so the two are sure to touch.
    Frames(6);
    // The effect object tells a burst from a plain removal, which the Ref alone cannot do.
    EXPECT_EQ(world.scene.Find("GrenadeExplosion") != nullptr, c.exploded) << "the blast's effect";
    EXPECT_EQ(!ref, c.gone);
    Clear();
  }
  EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
}

TEST_F(GrenadeTest, AThrowPushesBySpinsAwayFromItsSide) {
  NoGravity();
  struct Case {
    const char* kind;
    Vec2 impulse;
    float spin;
  };
  // The spin is opposite in sign to the throw's x: thrown to the right a shot turns clockwise at
  // -180 degrees a second, to the left at +180.
  const Case cases[] = {
      {"CountdownGrenade", {4, 3}, -180}, {"ImpactGrenade", {-2, 5}, 180}, {"Chair", {6, 1}, -180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    GameObject* shot = Weapon(c.kind, {0.0f, 0.0f});
    shot->GetComponent<IBullet>()->Shoot({c.impulse, 0.0f});
    auto* body = shot->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(body->Velocity().x, c.impulse.x / body->Mass(), 1e-4f);
    EXPECT_NEAR(body->Velocity().y, c.impulse.y / body->Mass(), 1e-4f);
    EXPECT_NEAR(body->AngularVelocity(), c.spin, 1e-3f);
    Clear();
  }
}

// Every way a shot can end brings the live counts back to where they were.
TEST_F(GrenadeTest, LiveShotCountsComeBackToZeroOnEveryPath) {
  ASSERT_EQ(LiveShots(), 0);
  struct Case {
    const char* what;
    void (*setUp)(GrenadeTest&);
    int frames;
  };
  const Case cases[] = {
      {"bullet at its bounce limit",
       [](GrenadeTest& t) {
         t.Arena(3.0f);
         t.FireBullet({0.0f, 0.0f}, {std::cos(0.7f), std::sin(0.7f)});
       },
       60 * 8},
      {"stalled bullet",
       [](GrenadeTest& t) {
         t.FireBullet({0.0f, 0.0f}, {0.0f, 0.0f});
       },
       40},
      {"impact grenade resting untouched",
       [](GrenadeTest& t) {
         t.NoGravity();
         t.Grenade("ImpactGrenade", {0.0f, 0.0f});
       },
       60 * 3 + 5},
      {"cluster grenade and its fragments",
       [](GrenadeTest& t) {
         t.Wall({0.0f, -1.5f}, {12.0f, 1.0f});
         // Fragments start with the parent's full fuse, so two fuses can run one after the other,
         // which the 7 seconds have to cover.
         t.Grenade("ClusterGrenade", {0.0f, 0.0f});
       },
       60 * 7},
      {"grenade past the edge",
       [](GrenadeTest& t) {
         t.Grenade("CountdownGrenade", {8.2f, 0.0f});
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp(*this);
    // Proves that the setup made a shot; otherwise the zeros below would hold without testing
    // anything.
    EXPECT_GT(LiveShots(), 0);
    Frames(c.frames);
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
    EXPECT_EQ(world.scene.FindObjectOfType<GrenadeCountdown>(), nullptr);
    Clear();
  }
}

TEST_F(GrenadeTest, ASceneChangeSettlesTheCountsOfShotsInFlight) {
  // The loader builds a scene with a single root in memory, so the change needs no level on disk.
  SceneManager::SetLoader([](Scene& scene, const std::string& name) {
    scene.CreateObject("root of " + name);
    return true;
  });
  FireBullet({0.0f, 0.0f}, {1.0f, 0.0f});
  Grenade("CountdownGrenade", {1.0f, 0.0f});
  // Two shots explode right before the change and two are still live, so the counts must neither
  // miss a shot nor take one off twice.
  Grenade("ImpactGrenade", {-1.0f, 0.0f})->Explode();
  Grenade("ClusterGrenade", {0.0f, 2.0f})->Explode();
  EXPECT_GT(LiveShots(), 0);
  SceneManager::LoadScene("Elsewhere");
  Frames(1);
  EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);
  EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
}

}  // namespace
