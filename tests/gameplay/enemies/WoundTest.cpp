/*
 * Exercises enemy wounds on a body built by BodyFixture, in a scene that is stepped frame by
 * frame. Wounds are opened in two ways: by real physics shots dropped onto the head, and by direct
 * calls on WoundsManager or EnemyWound. The results are read back as the names of the active wound
 * pictures and as the number of particle systems in the scene. That number covers the whole scene,
 * so a case has to clear its body and shots before the next one counts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "gameplay/enemies/BloodPartcilesObject.h"
#include "gameplay/enemies/EnemyWound.h"
#include "gameplay/enemies/WoundsManager.h"
#include "tests/gameplay/enemies/BodyFixture.h"

using namespace engine;
using enemiestest::BodyFixture;

namespace {

class WoundTest : public BodyFixture {
 protected:
  static EnemyWound* ChestWound(GameObject* body) {
    return body->FindChild("Torso/Wound")->GetComponent<EnemyWound>();
  }
  static EnemyWound* HeadWound(GameObject* body) {
    return body->FindChild("Torso/Head/Wound")->GetComponent<EnemyWound>();
  }
  // A small fast shot falling onto the head: from the sides the arms are in the way.
  GameObject* Shot(GameObject* body, int layer) {
    GameObject* shot = GetScene().CreateObject("Shot");
    // Kept as a handle and not a pointer, because a shot may be gone before Clear reaches it.
    shots.push_back(shot->Handle());
    shot->SetLayer(layer);
    const Vec3 head = HeadWound(body)->GetTransform().TransformPoint({0, 0.26f, 0});
    shot->GetTransform().SetPosition(head + Vec3{0, 1, 0});
    auto* rb = shot->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    // At speed 20 the shot covers about 0.33 units in a sixtieth of a second, over three times its
    // 0.1 diameter, so without continuous collision it could skip past a thin collider.
    rb->SetBullet(true);
    shot->AddComponent<CircleCollider2D>()->SetRadius(0.05f);
    rb->SetVelocity({0, -20});
    return shot;
  }
  // Returns names instead of a count, so a test can check both how many pictures show and that the
  // same one still shows after a second hit.
  static std::vector<std::string> Shown(EnemyWound* wound) {
    std::vector<std::string> shown;
    for (const auto& ref : wound->woundRenderers)
      if (ref->Object().ActiveSelf()) shown.push_back(ref->Object().Name());
    return shown;
  }
  // The closing frame lets the destruction take effect before the next case builds its body.
  void Clear(GameObject* body) {
    GetScene().Destroy(body);
    for (ObjectRef& shot : shots)
      if (shot) GetScene().Destroy(shot.Get());
    shots.clear();
    Frames(1);
  }
  std::vector<ObjectRef> shots;

  int Sprays() const { return static_cast<int>(world.scene.FindObjectsOfType<ParticleSystem>().size()); }
};

TEST_F(WoundTest, WoundPicturesStartHiddenAndTheManagerKnowsEveryWound) {
  GameObject* body = Body();
  auto* manager = body->GetComponent<WoundsManager>();
  ASSERT_EQ(manager->wounds.size(), 2u);
  for (const auto& ref : manager->wounds) {
    EXPECT_TRUE(Shown(ref.Get()).empty());
    EXPECT_EQ(ref->woundRenderers.size(), 2u);
    auto* zone = ref->GetComponent<BoxCollider2D>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->IsTrigger());
  }
}

TEST_F(WoundTest, OnlyBulletsOpenAWoundAndOnlyTheFirstSpraysBlood) {
  ASSERT_GE(GameData::BULLET_LAYER(), 0);
  struct Case {
    const char* what;
    int layer;
    bool react;
    bool wounded;
  };
  // Each losing case changes one thing against the first: the layer in the second, the manager's
  // reaction switch in the third.
  const Case cases[] = {
      {"a bullet", GameData::BULLET_LAYER(), true, true},
      {"something else", GameData::DEFAULT_LAYER(), true, false},
      {"a bullet while the wounds ignore bullets", GameData::BULLET_LAYER(), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fallen body, held still: standing, its root box keeps shots off the wounds.
    GameObject* body = Body();
    // With gravity on, the root body would sink while the shot is on its way.
    body->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    body->GetComponent<Ragdoll2D>()->EnableRagdoll();
    body->GetComponent<WoundsManager>()->SetReactionOnBullet(c.react);
    EnemyWound* wound = HeadWound(body);
    const int spraysBefore = Sprays();
    Shot(body, c.layer);
    // The shot starts one unit above its target and needs about 0.05 s, or three frames, so ten
    // leave room for the hit to be handled.
    Frames(10);
    EXPECT_EQ(Shown(wound).size(), c.wounded ? 1u : 0u);
    EXPECT_EQ(wound->activeWound.Get() != nullptr, c.wounded);
    EXPECT_EQ(Sprays() - spraysBefore, c.wounded ? 1 : 0);
    if (!c.wounded) {
      Clear(body);
      continue;
    }
    // The spray starts at the wound, plays, and is gone two seconds later.
    const std::vector<ParticleSystem*> sprays = GetScene().FindObjectsOfType<ParticleSystem>();
    ASSERT_EQ(sprays.size(), 1u);
    EXPECT_TRUE(sprays[0]->IsAlive());
    // The hit nudges the head a little after the spray was placed.
    EXPECT_NEAR((sprays[0]->GetTransform().Position() - wound->GetTransform().Position()).Length(), 0.0f,
                0.02f);
    const std::vector<std::string> first = Shown(wound);
    Shot(body, c.layer);
    Frames(10);
    EXPECT_EQ(Shown(wound), first) << "a second bullet leaves the picture";
    EXPECT_EQ(Sprays(), 1) << "and sprays no more blood";
    // At 60 frames a second this is the two seconds after which the spray must have removed
    // itself.
    Frames(120);
    EXPECT_EQ(Sprays(), 0);
    Clear(body);
  }
}

// The flag given to EnableWounds decides only about blood: with false each wound still shows one
// picture. Once DisableWounds has run, a later EnableWounds(true) brings back neither picture nor
// spray.
TEST_F(WoundTest, AHiddenWoundStaysHiddenAndWoundsWithoutParticlesSprayNothing) {
  GameObject* body = Body();
  auto* manager = body->GetComponent<WoundsManager>();
  manager->EnableWounds(false);
  Frames(1);
  EXPECT_EQ(Sprays(), 0);
  for (const auto& ref : manager->wounds) EXPECT_EQ(Shown(ref.Get()).size(), 1u);
  manager->DisableWounds();
  manager->EnableWounds(true);
  Frames(1);
  for (const auto& ref : manager->wounds) EXPECT_TRUE(Shown(ref.Get()).empty()) << "the choice stays made";
  EXPECT_EQ(Sprays(), 0);
}

TEST_F(WoundTest, EveryPictureCanBeChosen) {
  std::set<std::string> chosen;
  // The fixed seed makes the picks repeatable; the loop ends as soon as both names have turned up,
  // or fails the test after 24 bodies.
  Random::Seed(7);
  for (int i = 0; i < 24 && chosen.size() < 2; ++i) {
    GameObject* body = Body();
    EnemyWound* wound = ChestWound(body);
    wound->EnableWound(false);
    chosen.insert(wound->activeWound->Object().Name());
    GetScene().DestroyNow(body);
  }
  EXPECT_EQ(chosen, (std::set<std::string>{"WoundA", "WoundB"}));
}

TEST_F(WoundTest, EmptyListsShowNothingAndTheBloodListYieldsItsEffects) {
  GameObject* zone = Build(R"({"name": "Zone", "components": [{"type": "EnemyWound",
      "bloodPartcilesList": "Prefabs/Characters/BloodParticles"}]})");
  auto* wound = zone->GetComponent<EnemyWound>();
  ASSERT_NE(zone->GetComponent<BoxCollider2D>(), nullptr) << "a wound zone is always a trigger box";
  EXPECT_TRUE(zone->GetComponent<BoxCollider2D>()->IsTrigger());
  // Blood is asked for and a blood list is set, yet with no pictures to choose from the wound does
  // not open and nothing sprays.
  wound->EnableWound(true);
  Frames(1);
  EXPECT_FALSE(wound->HasWound());
  EXPECT_EQ(Sprays(), 0);

  BloodPartcilesObject none;
  // An empty list has to answer with null instead of picking from nothing.
  EXPECT_EQ(none.GetRandomPrefab(), nullptr);
  const BloodPartcilesObject* shared = wound->bloodPartcilesList.Get();
  ASSERT_NE(shared, nullptr);
  ASSERT_FALSE(shared->partciles.empty());
  const Template* effect = shared->GetRandomPrefab();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Name(), "BloodSplash");
}

}  // namespace
