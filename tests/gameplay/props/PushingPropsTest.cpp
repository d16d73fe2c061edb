#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "HazardFixture.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Effectors.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/player/CharacterThrower.h"
#include "gameplay/props/CirclePathCreator.h"
#include "gameplay/props/GravityFieldBehaviour.h"
#include "gameplay/props/MagnetBehaviour.h"
#include "gameplay/props/TrampolineBehaviour.h"
#include "gameplay/props/TrampolineZelt.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Writes down, each physics step, whether the field's collider is on and how tall its barrier stands.
class FieldWatch : public engine::Component {
 public:
  engine::Ref<GravityFieldBehaviour> field;
  std::vector<bool> on;
  std::vector<float> height;
  void PhysicsTick() override {
    GravityFieldBehaviour* f = field.Get();
    on.push_back(f->_collider.Get()->Enabled());
    height.push_back(f->gravityFieldAnimation.Get()->barierSpriteRenderer.Get()->size.y);
  }
  int FirstOn() const {
    for (std::size_t i = 0; i < on.size(); ++i)
      if (on[i]) return static_cast<int>(i);
    return -1;
  }
  int FirstOnAfter(int from) const {
    for (std::size_t i = static_cast<std::size_t>(from); i < on.size(); ++i)
      if (on[i]) return static_cast<int>(i);
    return -1;
  }
  int FirstOffAfter(int from) const {
    for (std::size_t i = static_cast<std::size_t>(from); i < on.size(); ++i)
      if (!on[i]) return static_cast<int>(i);
    return -1;
  }
};

// Counts the self-launcher's throws while it lives.
struct ThrowTally {
  int count = 0;
  ThrowTally() { CharacterThrower::onCharacterThrowed.Add(Callback()); }
  ~ThrowTally() { CharacterThrower::onCharacterThrowed.Remove(Callback()); }
  ThrowTally(const ThrowTally&) = delete;
  ThrowTally& operator=(const ThrowTally&) = delete;
  void Heard() { ++count; }
  Observable::Callback<> Callback() { return Observable::Callback<>::Of(this, &ThrowTally::Heard); }
};

class PushingProps : public propstest::HazardFixture {
 protected:
  PushingProps() { NoGravity(); }

  FieldWatch* Watch(GameObject* field) {
    auto* watch = GetScene().CreateObject("Watch")->AddComponent<FieldWatch>();
    watch->field = field->GetComponent<GravityFieldBehaviour>();
    return watch;
  }
  void Steps(int n) {
    const std::uint64_t end =
        engine::PhysicsWorld::Of(GetScene()).StepCount() + static_cast<std::uint64_t>(n);
    while (engine::PhysicsWorld::Of(GetScene()).StepCount() < end) Frames(1);
  }
};

struct FieldCase {
  const char* name;
  bool visibleOnStart;
  float delay;
  int firstOn;  // physics steps
  int onSteps;
};

// An enabled field charges for its fill time (after any delay, counted while enabled), stands on for
// its enable time, then vanishes and charges again; one shown from the start is on at once.
TEST_F(PushingProps, AGravityFieldCycles) {
  const FieldCase cases[] = {
      {"charges first", false, 0.0f, 50, 150},
      {"shown at start", true, 0.0f, 0, 150},
      {"after a delay", false, 2.0f, 151, 150},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* field = engine::Instantiate("Prefabs/Props/GravityField");
    auto* f = field->GetComponent<GravityFieldBehaviour>();
    f->visibleOnStart = c.visibleOnStart;
    f->_delayTime = c.delay;
    f->OnCreate();  // again, with this case's values
    FieldWatch* watch = Watch(field);
    Steps(c.firstOn + c.onSteps + 60);
    const int firstOn = watch->FirstOn();
    EXPECT_NEAR(firstOn, c.firstOn, 2);
    const int off = watch->FirstOffAfter(firstOn);
    EXPECT_NEAR(off - firstOn, c.onSteps, 2);
    // Charging again takes the fill time.
    EXPECT_NEAR(watch->FirstOnAfter(off) - off, 50, 2);
    GetScene().DestroyNow(field);
    GetScene().DestroyNow(&watch->Object());
  }
}

// The barrier grows to its full height in seven physics steps of 0.15 and shrinks the same way.
TEST_F(PushingProps, AGravityFieldGrowsAndShrinksInItsSteps) {
  GameObject* field = engine::Instantiate("Prefabs/Props/GravityField");
  FieldWatch* watch = Watch(field);
  const float full = field->GetComponent<GravityFieldBehaviour>()->size;
  Steps(260);
  std::vector<float> distinct;
  for (float h : watch->height)
    if (distinct.empty() || std::abs(distinct.back() - h) > 1e-4f) distinct.push_back(h);
  const std::vector<float> grow{0.0f, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 1.0f};
  const std::vector<float> shrink{1.0f, 0.85f, 0.7f, 0.55f, 0.4f, 0.25f, 0.1f, 0.0f};
  ASSERT_GE(distinct.size(), 15u);
  for (std::size_t i = 0; i < grow.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(distinct[i], grow[i] * full, 1e-3f);
    EXPECT_NEAR(distinct[7 + i], shrink[i] * full, 1e-3f);
  }
  // One size a step: from the first rise to full height is seven steps.
  const auto& h = watch->height;
  const auto rise = std::find_if(h.begin(), h.end(), [](float v) { return v > 1e-4f; }) - h.begin();
  const auto top = std::find_if(h.begin(), h.end(), [full](float v) { return v > full - 1e-4f; }) - h.begin();
  EXPECT_EQ(top - rise, 6);
}

// A body inside the field is lifted while the field is on.
TEST_F(PushingProps, AGravityFieldLiftsWhatIsInside) {
  engine::Instantiate("Prefabs/Props/GravityField", nullptr, {0, 0, 0});
  GameObject* crate = Probe("Crate", {0, 1});
  Steps(40);
  EXPECT_NEAR(crate->GetComponent<engine::Rigidbody2D>()->Velocity().y, 0.0f, 1e-4f) << "still charging";
  Steps(30);
  EXPECT_GT(crate->GetComponent<engine::Rigidbody2D>()->Velocity().y, 0.1f);
}

// The path is a pie slice: points along the arc from start - arc / 2 in even steps, then the centre.
TEST_F(PushingProps, AMagnetAreaIsAPieSlice) {
  GameObject* o = Build(R"({"components": [{"type": "PolygonCollider2D", "isTrigger": true},
      {"type": "CirclePathCreator", "arcAngle": 90, "startAngle": 90, "radius": 2, "resolution": 4, "col": "."}]})");
  Frames(1);
  const std::vector<Vec2>& path = o->GetComponent<engine::PolygonCollider2D>()->Path(0);
  const float angles[] = {45, 67.5f, 90, 112.5f, 135};
  ASSERT_EQ(path.size(), 6u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(path[static_cast<std::size_t>(i)].x, 2 * std::cos(angles[i] * engine::DEG2RAD), 1e-4f);
    EXPECT_NEAR(path[static_cast<std::size_t>(i)].y, 2 * std::sin(angles[i] * engine::DEG2RAD), 1e-4f);
  }
  EXPECT_NEAR(path[5].Length(), 0.0f, 1e-6f);
}

// A magnet pulls what is in its slice toward it and leaves what is beside it; pushing drives the body
// away; switched off it does nothing, and swapping a switched-off magnet changes nothing.
TEST_F(PushingProps, AMagnetPullsWhatIsInItsSlice) {
  GameObject* magnet = engine::Instantiate("Prefabs/Props/Magnet", nullptr, {0, 0, 0});
  auto* m = magnet->GetComponent<MagnetBehaviour>();
  GameObject* inside = Probe("Inside", {0.3f, 2});
  GameObject* beside = Probe("Beside", {2, -0.5f});
  Steps(5);
  EXPECT_LT(inside->GetComponent<engine::Rigidbody2D>()->Velocity().y, -0.05f);
  EXPECT_NEAR(beside->GetComponent<engine::Rigidbody2D>()->Velocity().Length(), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(m->PointEffector.Get()->forceMagnitude, -m->force);

  m->SwapForce();
  EXPECT_FALSE(m->isPulling);
  inside->GetComponent<engine::Rigidbody2D>()->SetPosition({0.3f, 2});
  inside->GetComponent<engine::Rigidbody2D>()->SetVelocity({});
  Steps(5);
  EXPECT_GT(inside->GetComponent<engine::Rigidbody2D>()->Velocity().y, 0.05f);

  m->ToggleMagnet();
  EXPECT_FALSE(m->IsOn());
  m->SwapForce();
  EXPECT_FALSE(m->isPulling) << "a switched-off magnet keeps its direction";
  inside->GetComponent<engine::Rigidbody2D>()->SetPosition({0.3f, 2});
  inside->GetComponent<engine::Rigidbody2D>()->SetVelocity({});
  Steps(5);
  EXPECT_NEAR(inside->GetComponent<engine::Rigidbody2D>()->Velocity().Length(), 0.0f, 1e-5f);
}

struct BounceCase {
  float turn;  // the trampoline's tilt, degrees
  Vec2 incoming;
  Vec2 outgoing;
};

// The character leaves in the direction it came mirrored off the surface.
TEST_F(PushingProps, ATrampolineReflectsOffItsSurface) {
  const float h = std::sqrt(0.5f);
  const BounceCase cases[] = {
      {0, {0, -1}, {0, 1}},   {0, {3, -4}, {0.6f, 0.8f}}, {45, {0, -1}, {-1, 0}},
      {-45, {-1, 0}, {0, 1}}, {90, {-1, -1}, {h, -h}},
  };
  GameObject* trampoline = engine::Instantiate("Prefabs/Props/Trampoline");
  for (const BounceCase& c : cases) {
    SCOPED_TRACE(c.turn);
    trampoline->GetTransform().SetEulerAngles({0, 0, c.turn});
    const Vec2 d = trampoline->GetComponent<TrampolineBehaviour>()->BounceDirection(c.incoming);
    EXPECT_NEAR(d.x, c.outgoing.x, 1e-4f);
    EXPECT_NEAR(d.y, c.outgoing.y, 1e-4f);
  }
}

// A character landing on the trampoline is thrown off it along the mirrored direction, at most once
// per 0.1 s of real time however many contacts arrive; a trampoline narrower than its limits is
// widened to them.
TEST_F(PushingProps, ATrampolineThrowsTheCharacterOncePerDelay) {
  GameObject* trampoline = engine::Instantiate("Prefabs/Props/Trampoline");
  auto* t = trampoline->GetComponent<TrampolineBehaviour>();
  t->trampolineSize = 1.2f;
  GameObject* player = engine::Instantiate("Prefabs/Player/PlayerStandard", nullptr, {0, 2, 0});
  Frames(10);
  EXPECT_FLOAT_EQ(t->trampolineSize, 2.0f);
  EXPECT_FLOAT_EQ(t->bouncyCollider.Get()->Size().x, 2.0f);
  EXPECT_FLOAT_EQ(t->frameSpriteRenderer.Get()->size.x, 2.0f);

  ThrowTally throws;
  auto* ragdoll = player->GetComponent<Ragdoll2D>();
  ragdoll->ApplyRootVelocity({2, -4});
  engine::Contact2D contact;
  contact.collider = t->bouncyCollider.Get();
  contact.otherCollider = player->GetComponent<engine::Collider2D>();
  contact.otherRigidbody = player->GetComponent<engine::Rigidbody2D>();
  contact.relativeVelocity = {2, -4};
  contact.pointCount = 1;
  contact.points[0].point = {0, 0.45f};
  for (int i = 0; i < 3; ++i) t->OnContactBegin(contact);
  EXPECT_EQ(throws.count, 1);
  Steps(1);
  const Vec2 flight = ragdoll->rootBone.Get()->Velocity();
  EXPECT_GT(flight.y, 0.0f);
  EXPECT_GT(flight.x, 0.0f);

  Frames(8);  // 0.13 s
  t->OnContactBegin(contact);
  EXPECT_EQ(throws.count, 2);
}

// The simple trampoline shows its squash for 0.1 s when something lands fast, and stays squashed
// under something that settles slowly.
TEST_F(PushingProps, TheSimpleTrampolineSquashes) {
  GameObject* zelt = engine::Instantiate("Prefabs/Props/TrampolineZelt");
  auto* z = zelt->GetComponent<TrampolineZelt>();
  GameObject* ball = Probe("Ball", {0, 3});
  Frames(1);
  ball->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, -2});
  auto* look = z->SRenderer.Get();
  ASSERT_NE(look, nullptr);
  int squashed = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    squashed += look->sprite == z->SquashedSprite ? 1 : 0;
  }
  EXPECT_GE(squashed, 5);
  EXPECT_LE(squashed, 8);
  EXPECT_EQ(look->sprite, z->NormalSprite);
  EXPECT_FALSE(z->IsBouncing());

  GameObject* slow = Probe("Slow", {0.5f, 0.5f});
  slow->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, -0.3f});
  Frames(60);
  EXPECT_EQ(look->sprite, z->SquashedSprite);
}

}  // namespace
