/*
 * Jointed props are tested here against the real physics world: hanging chains and ropes, a glue
 * pad that ties bodies to itself, and a hinged plank with angle limits. Each has its own fixture,
 * and the glue and hinge tests mostly call the behaviour directly so that order and angles are
 * exact. Joints follow the life of the things they connect: when a weight, crate or launch ends a
 * connection, a frame has to pass before the world's joint count or the component list shows it.
 * Launches arrive through the static CharacterThrower::onCharacterThrowed event.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PropsFixture.h"
#include "engine/physics/Joint2D.h"
#include "engine/platform/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/player/CharacterThrower.h"
#include "gameplay/props/Glue.h"
#include "gameplay/props/HingeJointMotorForceLimits.h"
#include "gameplay/props/PinnedPhysicalObject.h"
#include "gameplay/props/Rope.h"

namespace {

class ChainsTest : public propstest::PropsFixture {
 protected:
  // The chains need gravity to hang, so it is set before a test creates a prop.
  ChainsTest() { engine::PhysicsWorld::Of(GetScene()).SetGravity({0.0f, -9.81f}); }
  engine::PhysicsWorld& World() { return engine::PhysicsWorld::Of(GetScene()); }
  // Each frame lasts exactly one physics step, so n frames advance the world by n steps.
  void Steps(int n) { Frames(n, engine::Time::FIXED_DELTA); }
};

TEST_F(ChainsTest, ChainFadesAndGoesWhenItsWeightIsDestroyed) {
  // The same rules must hold for both prefabs, though they may be drawn differently, by a sprite
  // per segment or by one line. The renderer checks below are conditional for that reason.
  for (const char* name : {"HangingChain", "HangingRope"}) {
    SCOPED_TRACE(name);
    engine::GameObject* o = Prop(name, {0.0f, 4.0f});
    engine::GameObject* ropeObject = o->FindChild("Rope");
    auto* rope = ropeObject->GetComponent<Rope>();
    const std::size_t segments = rope->ropeSegments.size();
    ASSERT_GE(segments, 8u);
    EXPECT_EQ(rope->objectAnchors.size(), 1u);  // the weight; joints between segments are the rope's own
    EXPECT_TRUE(rope->ropeSegments.front()->FindChild("FirstPin")->ActiveSelf());
    EXPECT_FALSE(rope->ropeSegments.back()->FindChild("LastPin")->ActiveSelf());
    Steps(30);
    const std::size_t joints = World().JointCount();
    // One joint per segment plus one more at the far end for the weight: ten segments make eleven
    // joints.
    EXPECT_EQ(joints, segments + 1);
    // It hangs: the weight stays below the mount.
    engine::GameObject* weight = o->FindChild("Weight");
    EXPECT_LT(weight->GetTransform().Position().y, 4.0f - 2.0f);

    GetScene().Destroy(weight);
    Frames(1, 0.05f);  // the weight goes at the end of this frame
    Frames(2, 0.05f);
    // The first 0.05 s frame ended with the weight's removal, so 0.1 s of fading has passed and
    // the alpha must be part way.
    if (auto* sprite = rope->ropeSegments.front()->GetComponent<engine::SpriteRenderer>()) {
      EXPECT_GT(sprite->color.a, 0.1f);
      EXPECT_LT(sprite->color.a, 0.9f);
    }
    EXPECT_EQ(ropeObject->ChildCount(), segments);
    Frames(1, 0.05f);  // 0.15 s after the weight went
    Frames(1, 0.02f);
    EXPECT_EQ(ropeObject->ChildCount(), 0u);
    // Only the segments are removed; the object that carries the Rope component stays until its
    // owner is destroyed.
    EXPECT_FALSE(ropeObject->IsDestroying());
    EXPECT_EQ(World().JointCount(), 0u);
    Steps(10);  // stepping on after the chain went touches nothing gone
    if (auto* line = ropeObject->GetComponent<engine::LineRenderer>()) {
      EXPECT_TRUE(line->points.empty());
    }
    // The joint count covers the whole world, so this prop has to go before the next one is built.
    GetScene().Destroy(o);
    Frames(1);
  }
}

TEST_F(ChainsTest, ChainWhoseAnchorsStayNeverFades) {
  engine::GameObject* o = Prop("HangingChain");
  auto* rope = o->FindChild("Rope")->GetComponent<Rope>();
  // About two seconds, far longer than the fade takes once an anchor is lost.
  Frames(120);
  EXPECT_EQ(o->FindChild("Rope")->ChildCount(), rope->ropeSegments.size());
  EXPECT_FLOAT_EQ(rope->ropeSegments[3]->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
}

TEST_F(ChainsTest, RopeLineFollowsItsJoints) {
  engine::GameObject* o = Prop("HangingRope");
  Frames(30);
  auto* line = o->FindChild("Rope")->GetComponent<engine::LineRenderer>();
  // Ten segments, the last with two joints.
  ASSERT_EQ(line->points.size(), 11u);
  // Points follow the segments in order, so index 2 belongs to Segment2; the last segment's second
  // joint supplies the eleventh point.
  engine::GameObject* third = o->FindChild("Rope/Segment2");
  EXPECT_NEAR(line->points[2].x, third->GetTransform().Position().x, 1e-5f);
  EXPECT_NEAR(line->points[2].y, third->GetTransform().Position().y, 1e-5f);
}

class GlueTest : public propstest::PropsFixture {
 protected:
  GlueTest() {
    pad = Prop("GluePad");
    glue = pad->GetComponent<Glue>();
    Frames(12);  // past the first 0.1 s, in which the glue catches nothing
  }
  // The layer decides where a caught body is filed: "Player" bodies go to playerJoints, and other
  // accepted layers to connectedJoints.
  engine::Collider2D& Bone(const char* name, engine::Vec2 at, std::string_view layer = "Player") {
    return *Body(name, at, layer)->GetComponent<engine::Collider2D>();
  }
  float Length(const engine::Ref<engine::Joint2D>& joint) {
    // The cast is unchecked, so this may only be given joints made by the glue, which are distance
    // joints.
    return static_cast<engine::DistanceJoint2D*>(joint.Get())->distance;
  }
  engine::GameObject* pad = nullptr;
  Glue* glue = nullptr;
};

TEST_F(GlueTest, PlayerBonesAreHeldThreeAtATimeUntilTheNextLaunch) {
  // Four bones enter at x 0, 0.2, 0.4 and 0.6; the fourth finds three player joints in place and
  // is refused.
  for (int i = 0; i < 4; ++i) glue->OnZoneEnter(Bone("Bone", {0.2f * static_cast<float>(i), 0.6f}));
  EXPECT_EQ(glue->playerJoints.size(), 3u);
  EXPECT_TRUE(glue->connectedJoints.empty());
  Frames(1);
  for (const auto& joint : glue->playerJoints) EXPECT_TRUE(joint->HasJoint());

  // Lengths: the distance times 1.25, at most 0.5.
  glue->DetachPlayerJoints();
  Frames(12);
  glue->OnZoneEnter(Bone("Far", {0.0f, 0.6f}));
  glue->OnZoneEnter(Bone("Near", {0.0f, 0.2f}));
  ASSERT_EQ(glue->playerJoints.size(), 2u);
  // Far is 0.6 away, and 0.6 * 1.25 = 0.75 is capped to 0.5. Near gives 0.2 * 1.25 = 0.25, below
  // the cap.
  EXPECT_FLOAT_EQ(Length(glue->playerJoints[0]), 0.5f);
  EXPECT_FLOAT_EQ(Length(glue->playerJoints[1]), 0.25f);

  CharacterThrower::onCharacterThrowed.Invoke();
  EXPECT_TRUE(glue->playerJoints.empty());
  // The list empties during the event, but the joint components leave the pad only once a frame
  // has run.
  Frames(1);
  EXPECT_EQ(pad->GetComponents<engine::Joint2D>().size(), 0u);
}

TEST_F(GlueTest, NothingSticksJustAfterALaunchOrFromOutsideItsLayers) {
  CharacterThrower::onCharacterThrowed.Invoke();
  // Half of the 0.1 s pause that a launch starts; the second frame brings the total to 0.101 s,
  // just past it.
  Frames(1, 0.05f);
  glue->OnZoneEnter(Bone("Early", {0.0f, 0.6f}));
  EXPECT_TRUE(glue->playerJoints.empty());
  Frames(1, 0.051f);  // 0.1 s
  glue->OnZoneEnter(Bone("OnTime", {0.0f, 0.6f}));
  EXPECT_EQ(glue->playerJoints.size(), 1u);

  glue->OnZoneEnter(Bone("Bullet", {0.0f, 0.6f}, "Bullet"));
  // A collider without a rigidbody gives a joint nothing to hold, so it must be passed over.
  engine::GameObject* loose = GetScene().CreateObject("NoBody");
  glue->OnZoneEnter(*loose->AddComponent<engine::CircleCollider2D>());
  EXPECT_TRUE(glue->connectedJoints.empty());
  // Other bodies stick for good, however often the player is launched.
  glue->OnZoneEnter(Bone("Crate", {0.5f, 0.6f}, "Default"));
  ASSERT_EQ(glue->connectedJoints.size(), 1u);
  // The crate is farther off than the bone that was capped at 0.5, yet gets 0.25: the player's
  // length rule does not apply to other bodies.
  EXPECT_FLOAT_EQ(Length(glue->connectedJoints[0]), 0.25f);
  CharacterThrower::onCharacterThrowed.Invoke();
  Frames(2);
  EXPECT_TRUE(glue->connectedJoints[0]->HasJoint());
}

TEST_F(GlueTest, BodiesEnteringTheZoneStickThroughPhysics) {
  engine::PhysicsWorld::Of(GetScene()).SetGravity({0.0f, -9.81f});
  engine::GameObject* crate = Body("Crate", {0.3f, 1.5f}, "Default", 0.2f);
  crate->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1.0f);
  Frames(60);
  ASSERT_EQ(glue->connectedJoints.size(), 1u);
  // Read now, because the crate is gone after the frames below.
  const float y = crate->GetTransform().Position().y;
  GetScene().Destroy(crate);
  Frames(2);
  EXPECT_LT(y, 1.0f);
  // The entry stays in the list after the crate has gone, so code that walks connectedJoints must
  // expect a null body.
  EXPECT_EQ(glue->connectedJoints[0]->ConnectedBody(), nullptr);  // dropped with its body
  EXPECT_EQ(engine::PhysicsWorld::Of(GetScene()).JointCount(), 0u);
}

class HingeTest : public propstest::PropsFixture {
 protected:
  engine::Vec2 PinPlace(engine::GameObject* plank) {
    auto* hinge = plank->GetComponent<engine::HingeJoint2D>();
    // The anchor is local to the plank, so this gives the hinge's world place for the plank's
    // current position and turn.
    return plank->GetTransform().TransformPoint(engine::Vec3(hinge->anchor)).XY();
  }
};

TEST_F(HingeTest, TurnsOutsideTheLimitsAreSetBackInTheSameStep) {
  struct Case {
    float lower, upper, pushedTo, expected;
  };
  // A turn outside the range goes to the nearer limit, measured around the circle. In the last row
  // 200 is the same as -160, which is 40 from -120 but 70 from -90, so -120 wins. A turn of -20
  // within -60 to 60 is left alone.
  const Case cases[] = {
      {30.0f, 60.0f, 70.0f, 60.0f},  {30.0f, 60.0f, 10.0f, 30.0f},    {-60.0f, 60.0f, -70.0f, -60.0f},
      {-60.0f, 60.0f, 70.0f, 60.0f}, {-60.0f, 60.0f, -20.0f, -20.0f}, {-120.0f, -90.0f, 200.0f, -120.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pushedTo);
    engine::GameObject* plank = Prop("HingedPlank");
    auto* limits = plank->GetComponent<HingeJointMotorForceLimits>();
    limits->lowerLimit = c.lower;
    limits->upperLimit = c.upper;
    Frames(1);
    // Turned about its pin, as a push would turn it.
    auto* body = plank->GetComponent<engine::Rigidbody2D>();
    const engine::Vec2 pin = PinPlace(plank);
    const float radians = c.pushedTo * engine::DEG2RAD;
    const engine::Vec2 anchor = plank->GetComponent<engine::HingeJoint2D>()->anchor;
    // Rotation alone would swing the anchor away from the pin. The body is therefore placed at the
    // pin minus the turned anchor: for an anchor of (1, 0) at 70 degrees that offset is about
    // (0.34, 0.94).
    body->SetRotation(c.pushedTo);
    body->SetPosition(pin - engine::Vec2{anchor.x * std::cos(radians) - anchor.y * std::sin(radians),
                                         anchor.x * std::sin(radians) + anchor.y * std::cos(radians)});
    body->SetAngularVelocity(0.0f);
    // Called by hand with no world step after it, so the angle read next is the work of the limits
    // and not of the joint solver.
    limits->PhysicsTick();  // its step, before the world's
    // Compared through DeltaAngle because the transform may report -60 as 300.
    EXPECT_NEAR(engine::DeltaAngle(c.expected, plank->GetTransform().EulerAngles().z), 0.0f, 0.5f);
    GetScene().Destroy(plank);
    Frames(1);
  }
}

TEST_F(HingeTest, MotorFromALevelEventTurnsThePlankAndThePinStaysUpright) {
  engine::GameObject* plank = Prop("HingedPlank");
  // With the limits component off, only the motor and the hinge's own limit act on the plank.
  plank->GetComponent<HingeJointMotorForceLimits>()->SetEnabled(false);
  engine::GameObject* pin = plank->FindChild("Pin");
  EXPECT_NEAR(pin->GetTransform().Position().x, PinPlace(plank).x, 1e-5f);
  auto* pinned = plank->GetComponent<PinnedPhysicalObject>();
  // Called by name through the registry, as a level event would; it must switch the motor on and
  // change only the speed.
  engine::ComponentRegistry::Instance().Call(*pinned, "SetMotorSpeed", engine::OperationArg(90.0f));
  auto* hinge = plank->GetComponent<engine::HingeJoint2D>();
  EXPECT_TRUE(hinge->useMotor);
  EXPECT_FLOAT_EQ(hinge->motor.maxMotorTorque, 200.0f);  // kept
  // At 90 degrees per second half a second turns the plank about 45 degrees, so it is still short
  // of the 60 degree stop and at full speed.
  Frames(30);
  EXPECT_NEAR(plank->GetComponent<engine::Rigidbody2D>()->AngularVelocity(), 90.0f, 2.0f);
  Frames(60);  // up to the hinge's own limit
  EXPECT_NEAR(engine::DeltaAngle(0.0f, plank->GetTransform().EulerAngles().z), 60.0f, 2.5f);
  // The pin is a child of the plank but keeps a world angle of 0 while its parent stands near 60.
  EXPECT_NEAR(engine::DeltaAngle(0.0f, pin->GetTransform().EulerAngles().z), 0.0f, 1e-3f);
  // The pin is on the hinge, which does not move.
  EXPECT_NEAR(Distance(pin->GetTransform().Position().XY(), PinPlace(plank)), 0.0f, 0.02f);
}

}  // namespace
