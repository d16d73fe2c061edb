/*
 * Checks how a character switches between an animated figure and a jointed physics body, and back.
 * While animated, the jointed bones have no bodies and their colliders are off; enabling gives
 * them bodies and hinges and shrinks the root's box, and disabling undoes this and restores the
 * pose from creation. The tests use either the full humanoid or a small body written as JSON
 * below, which holds the odd cases of hinge target and loose bone. Components removed by a call
 * are looked for one frame later, so the frame between call and check matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/gameplay/enemies/BodyFixture.h"

using namespace engine;
using enemiestest::BodyFixture;

namespace {

class RagdollTest : public BodyFixture {
 protected:
  // Unwraps the references in the ragdoll's own order, so index 0 is the torso and 1 the head of
  // the humanoid. The pointers are good only while the body exists.
  static std::vector<RagdollBone*> Bones(const Ragdoll2D& ragdoll) {
    std::vector<RagdollBone*> out;
    for (const auto& ref : ragdoll.ragdollBones) out.push_back(ref.Get());
    return out;
  }
  static Vec2 RootBoxSize(GameObject* body) { return body->GetComponent<BoxCollider2D>()->Size(); }
};

TEST_F(RagdollTest, TheHumanoidBuildsAnimatedWithItsBonesInHierarchyOrder) {
  GameObject* body = Body();
  ASSERT_NE(body, nullptr);
  // A build that logs errors fails here, and the first logged line is shown as the reason.
  EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.front().second);
  auto* ragdoll = body->GetComponent<Ragdoll2D>();
  ASSERT_NE(ragdoll, nullptr);
  std::vector<std::string> names;
  for (RagdollBone* bone : Bones(*ragdoll)) {
    names.push_back(bone->Object().Name());
    EXPECT_EQ(bone->Body(), nullptr) << "animated bones have no body";
    EXPECT_FALSE(bone->GetComponent<Collider2D>()->Enabled());
  }
  // Parents come before their children, so each hinge finds its parent's body already made.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Torso", "Head", "UpperArmL", "LowerArmL", "UpperArmR", "LowerArmR",
                                      "UpperLegL", "LowerLegL", "UpperLegR", "LowerLegR"}));
  EXPECT_EQ(ragdoll->rootBone.Get(), body->GetComponent<Rigidbody2D>());
  EXPECT_FALSE(ragdoll->RagdollEnabled());
  // Ten bones of mass 10 and a root of mass 1 make 101.
  EXPECT_FLOAT_EQ(ragdoll->TotalMass(), 10 * 10.0f + 1.0f);
}

TEST_F(RagdollTest, EnablingGivesEveryBoneADynamicBodyAndALimitedHingeToItsParent) {
  GameObject* body = Body({1, 2});
  auto* ragdoll = body->GetComponent<Ragdoll2D>();
  auto* root = body->GetComponent<Rigidbody2D>();
  root->SetGravityScale(0.5f);
  root->SetVelocity({3, -1});  // kinematic roots keep a velocity too
  // The poses are taken before the switch, because the bones' transforms are driven by physics
  // bodies afterwards.
  std::map<RagdollBone*, std::pair<Vec3, Quat>> poses;
  for (RagdollBone* bone : Bones(*ragdoll))
    poses[bone] = {bone->GetTransform().Position(), bone->GetTransform().Rotation()};

  ragdoll->EnableRagdoll();
  ASSERT_TRUE(ragdoll->RagdollEnabled());
  for (RagdollBone* bone : Bones(*ragdoll)) {
    SCOPED_TRACE(bone->Object().Name());
    Rigidbody2D* own = bone->Body();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(bone->boneRigidBody.Get(), own);
    EXPECT_TRUE(own->IsDynamic());
    EXPECT_FLOAT_EQ(own->Mass(), bone->boneMass);
    // The bones take over the root's gravity scale, which was set to 0.5 above so that it differs
    // from the usual 1.
    EXPECT_FLOAT_EQ(own->GravityScale(), 0.5f);
    EXPECT_TRUE(bone->GetComponent<Collider2D>()->Enabled());
    auto* hinge = bone->GetComponent<HingeJoint2D>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_TRUE(hinge->useLimits);
    EXPECT_FLOAT_EQ(hinge->limits.min, bone->boneAngleLimitMin);
    EXPECT_FLOAT_EQ(hinge->limits.max, bone->boneAngleLimitMax);
    // The hinge joins the bone to the body on its parent object, which exists by then because
    // parents are handled first.
    EXPECT_EQ(hinge->ConnectedBody(), bone->Object().Parent()->GetComponent<Rigidbody2D>());
    // The switch keeps the pose; new bodies start at rest and the root keeps its motion.
    EXPECT_NEAR((bone->GetTransform().Position() - poses[bone].first).Length(), 0.0f, 1e-5f);
    EXPECT_NEAR(bone->GetTransform().Rotation().EulerAngles().z, poses[bone].second.EulerAngles().z, 1e-3f);
    EXPECT_NEAR(own->Velocity().Length(), 0.0f, 1e-6f);
  }
  EXPECT_EQ(Bones(*ragdoll)[0]->GetComponent<HingeJoint2D>()->ConnectedBody(), root)
      << "the torso hangs on the root";
  // Limits the template leaves alone are the bone's defaults.
  EXPECT_FLOAT_EQ(Bones(*ragdoll)[0]->boneAngleLimitMin, -35.0f);
  EXPECT_FLOAT_EQ(Bones(*ragdoll)[0]->boneAngleLimitMax, 35.0f);
  // The root's velocity of (3, -1) comes through the switch unchanged.
  EXPECT_NEAR(ragdoll->Velocity().x, 3.0f, 1e-5f);
  EXPECT_NEAR(ragdoll->Velocity().y, -1.0f, 1e-5f);
}

TEST_F(RagdollTest, TheRootBoxShrinksOnceAndGrowsOnce) {
  GameObject* body = Body();
  auto* ragdoll = body->GetComponent<Ragdoll2D>();
  const Vec2 standing = RootBoxSize(body);
  struct Step {
    const char* what;
    // The steps run in order on one ragdoll, so each starts in the state the last one left; the
    // repeats show that a second call changes nothing.
    void (Ragdoll2D::*op)();
    // Size of the root's box relative to standing. A second shrink would give 0.01 instead of 0.1,
    // and a second growth 10 instead of 1.
    float factor;
  };
  const Step steps[] = {
      {"disable a disabled ragdoll", &Ragdoll2D::DisableRagdoll, 1.0f},
      {"enable", &Ragdoll2D::EnableRagdoll, 0.1f},
      {"enable again", &Ragdoll2D::EnableRagdoll, 0.1f},
      {"disable", &Ragdoll2D::DisableRagdoll, 1.0f},
      {"disable again", &Ragdoll2D::DisableRagdoll, 1.0f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    (ragdoll->*s.op)();
    // The frame lets hinges removed by the call disappear before they are counted.
    Frames(1);
    EXPECT_NEAR(RootBoxSize(body).x, standing.x * s.factor, 1e-5f);
    EXPECT_NEAR(RootBoxSize(body).y, standing.y * s.factor, 1e-5f);
    EXPECT_EQ(body->GetComponentsInChildren<HingeJoint2D>().size(), s.factor < 1 ? 10u : 0u);
  }
}

TEST_F(RagdollTest, DisablingPutsJointedBonesBackAtTheirCreationPoseAndRemovesTheirPhysics) {
  Ground(-3);
  GameObject* body = Body({0.5f, 1});
  auto* ragdoll = body->GetComponent<Ragdoll2D>();
  std::map<RagdollBone*, std::pair<Vec3, float>> created;
  for (RagdollBone* bone : Bones(*ragdoll))
    created[bone] = {bone->GetTransform().Position(), bone->GetTransform().EulerAngles().z};
  EXPECT_NEAR((created[Bones(*ragdoll)[0]].first - Vec3{0.5f, 1, 0}).Length(), 0.0f, 1e-5f)
      << "the pose is taken where the instance was placed";

  Drop(body);
  ragdoll->EnableRagdoll();
  body->GetComponent<Rigidbody2D>()->SetVelocity({4, 2});
  Frames(90);
  // Without this guard the pose checks below would also pass for a body that had never left its
  // place.
  ASSERT_GT((Bones(*ragdoll)[1]->GetTransform().Position() - created[Bones(*ragdoll)[1]].first).Length(),
            0.5f)
      << "the body must have moved for the test to mean anything";
  // The bones are compared before another frame runs, while they still stand at their creation
  // pose in the world.
  ragdoll->DisableRagdoll();
  // World poses, though the root lies elsewhere now; from here on the bones ride on the root again.
  for (RagdollBone* bone : Bones(*ragdoll)) {
    SCOPED_TRACE(bone->Object().Name());
    EXPECT_NEAR((bone->GetTransform().Position() - created[bone].first).Length(), 0.0f, 1e-4f);
    // The remainder keeps angles on either side of a full turn close together: 359.995 against 0
    // gives -0.005, not 359.995.
    EXPECT_NEAR(std::remainder(bone->GetTransform().EulerAngles().z - created[bone].second, 360.0f), 0.0f,
                1e-2f);
  }
  Frames(1);
  for (RagdollBone* bone : Bones(*ragdoll)) {
    SCOPED_TRACE(bone->Object().Name());
    EXPECT_EQ(bone->Body(), nullptr);
    EXPECT_EQ(bone->GetComponent<HingeJoint2D>(), nullptr);
    EXPECT_FALSE(bone->GetComponent<Collider2D>()->Enabled());
  }
  EXPECT_FALSE(ragdoll->RagdollEnabled());
}

// A root, three bones of default mass and the cases the hinge target and hasNoJoint allow.
constexpr const char* SMALL_BODY = R"({
  "name": "Small",
  "components": [{"type": "Rigidbody2D", "mass": 1}, {"type": "BoxCollider2D"}, {"type": "Ragdoll2D"}],
  "children": [
    {"name": "A", "components": [{"type": "BoxCollider2D", "enabled": false, "size": [0.2, 0.2]},
                                 {"type": "RagdollBone"}],
     "children": [{"name": "B", "transform": {"position": [0, -1]},
                   "components": [{"type": "BoxCollider2D", "enabled": false, "size": [0.2, 0.2]},
                                  {"type": "RagdollBone", "ParentRig": "Anchor"}]}]},
    {"name": "Anchor", "transform": {"position": [3, 0]}},
    {"name": "Loose", "transform": {"position": [-3, 0]},
     "components": [{"type": "Rigidbody2D", "bodyType": 1}, {"type": "BoxCollider2D", "size": [0.2, 0.2]},
                    {"type": "RagdollBone", "hasNoJoint": true}]}
  ]
})";

TEST_F(RagdollTest, HingeTargetsWithoutABodyPinToTheWorldAndLooseBonesOnlyTurnKinematicAgain) {
  GameObject* body = Build(SMALL_BODY);
  ASSERT_NE(body, nullptr);
  auto* ragdoll = body->GetComponent<Ragdoll2D>();
  // Three bones at the default mass of 10 and the root's 1 make 31; the loose bone counts, though
  // its body was there from the start.
  EXPECT_FLOAT_EQ(ragdoll->TotalMass(), 31.0f);
  ragdoll->EnableRagdoll();
  GameObject* a = body->FindChild("A");
  GameObject* b = body->FindChild("A/B");
  GameObject* loose = body->FindChild("Loose");
  EXPECT_EQ(a->GetComponent<HingeJoint2D>()->ConnectedBody(), body->GetComponent<Rigidbody2D>());
  // B's rig is the body-less Anchor, not its parent A: pinned in the world where it stands.
  EXPECT_EQ(b->GetComponent<HingeJoint2D>()->ConnectedBody(), nullptr);
  Frames(60);
  // B's hinge holds it at its starting height of -1 for the whole second, while the rest of the
  // figure is free to fall.
  EXPECT_NEAR(b->GetTransform().Position().y, -1.0f, 0.05f);
  EXPECT_EQ(loose->GetComponent<HingeJoint2D>(), nullptr);
  EXPECT_TRUE(loose->GetComponent<Rigidbody2D>()->IsDynamic());
  EXPECT_LT(loose->GetTransform().Position().y, -1.0f) << "a loose bone falls freely";

  ragdoll->DisableRagdoll();
  Frames(1);
  auto* looseBody = loose->GetComponent<Rigidbody2D>();
  ASSERT_NE(looseBody, nullptr) << "a loose bone keeps its body";
  EXPECT_TRUE(looseBody->IsKinematic());
  // The collider of a loose bone stays on, unlike those of the jointed bones, which are switched
  // off with their physics.
  EXPECT_TRUE(loose->GetComponent<Collider2D>()->Enabled());
  // The loose bone loses its hold on the fall as well: it is set back to its starting height of 0.
  EXPECT_NEAR(loose->GetTransform().Position().y, 0.0f, 1e-4f);
  EXPECT_EQ(b->GetComponent<Rigidbody2D>(), nullptr);
}

TEST_F(RagdollTest, ForcesReachTheBonesOnlyAndVelocityResetsReachEverything) {
  GameObject* body = Build(SMALL_BODY);
  auto* ragdoll = body->GetComponent<Ragdoll2D>();
  auto* root = body->GetComponent<Rigidbody2D>();
  // Before the first enabling only the loose bone has a body: the others are skipped.
  ragdoll->AddForce({20, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(body->FindChild("Loose")->GetComponent<Rigidbody2D>()->Velocity().x, 0.0f, 1e-6f)
      << "the loose bone is kinematic until enabled";
  ragdoll->EnableRagdoll();
  root->SetVelocity({0, 5});
  ragdoll->AddForce({20, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(root->Velocity().x, 0.0f, 1e-6f) << "the root gets no force";
  // An impulse of 20 on a mass of 10 gives a speed of 2.
  EXPECT_NEAR(body->FindChild("Loose")->GetComponent<Rigidbody2D>()->Velocity().x, 2.0f, 1e-4f);
  // Unlike the force, the reset includes the root, whose upward speed of 5 must be gone as well.
  ragdoll->ResetVelocity();
  for (Rigidbody2D* b : body->GetComponentsInChildren<Rigidbody2D>()) {
    EXPECT_NEAR(b->Velocity().Length(), 0.0f, 1e-6f);
    EXPECT_NEAR(b->AngularVelocity(), 0.0f, 1e-6f);
  }

  // The factor multiplies each mass: the root goes from 1 to 2 and bone A from 10 to 20.
  ragdoll->ExpandMass(2);
  EXPECT_FLOAT_EQ(root->Mass(), 2.0f);
  EXPECT_FLOAT_EQ(body->FindChild("A")->GetComponent<Rigidbody2D>()->Mass(), 20.0f);
  ragdoll->DisconnectBody();
  Frames(1);
  EXPECT_TRUE(body->GetComponentsInChildren<HingeJoint2D>().empty());
  // Cutting the hinges does not count as disabling; the flag stays set.
  EXPECT_TRUE(ragdoll->RagdollEnabled());
}

TEST_F(RagdollTest, SimulationOffFreezesTheBodyWithoutLeavingTheEnabledState) {
  GameObject* body = Body({0, 3});
  auto* ragdoll = body->GetComponent<Ragdoll2D>();
  Drop(body);
  ragdoll->EnableRagdoll();
  Frames(10);
  // Switching the simulation off is a pause: the bodies and hinges are kept, and the bones hold
  // their world positions.
  ragdoll->SetSimulationActive(false);
  std::vector<Vec3> frozen;
  for (RagdollBone* bone : Bones(*ragdoll)) frozen.push_back(bone->GetTransform().Position());
  Frames(30);
  for (std::size_t i = 0; i < frozen.size(); ++i)
    EXPECT_NEAR((Bones(*ragdoll)[i]->GetTransform().Position() - frozen[i]).Length(), 0.0f, 1e-5f);
  EXPECT_TRUE(ragdoll->RagdollEnabled());
  EXPECT_FALSE(Bones(*ragdoll)[0]->Simulated());
  ragdoll->SetSimulationActive(true);
  Frames(10);
  // The fall goes on after the pause, so the torso ends more than 0.1 below where it was frozen.
  EXPECT_LT(Bones(*ragdoll)[0]->GetTransform().Position().y, frozen[0].y - 0.1f);
}

TEST_F(RagdollTest, AFallOntoTheGroundSettlesWithinTheHingeLimits) {
  Ground(-4);
  std::vector<GameObject*> bodies;
  // Upright, thrown sideways, and spinning: each lands, tumbles and comes to rest.
  const Vec2 pushes[] = {{0, 0}, {6, 3}, {-4, 8}};
  // The bodies start at x = -3, 0 and 3, side by side over the same ground.
  for (int i = 0; i < 3; ++i) {
    GameObject* body = Body({-3.0f + 3.0f * i, 1});
    Drop(body);
    auto* ragdoll = body->GetComponent<Ragdoll2D>();
    ragdoll->EnableRagdoll();
    // The push comes after enabling, so the root alone is set moving and drags the resting bones
    // along by the hinges.
    ragdoll->ApplyRootVelocity(pushes[i]);
    bodies.push_back(body);
  }
  Frames(60 * 6);
  for (GameObject* body : bodies) {
    SCOPED_TRACE(body->GetTransform().Position().x);
    for (RagdollBone* bone : Bones(*body->GetComponent<Ragdoll2D>())) {
      SCOPED_TRACE(bone->Object().Name());
      // A position that is no longer a finite number ends the test here, as later checks would
      // tell nothing more.
      ASSERT_TRUE(Finite(bone->GetTransform().Position()));
      EXPECT_GT(bone->GetTransform().Position().y, -4.2f) << "nothing sinks through the ground";
      EXPECT_LT(bone->Body()->Velocity().Length(), 0.2f) << "at rest";
      const float angle = bone->GetComponent<HingeJoint2D>()->JointAngle();
      // The hinge may give a little under load, so 4 degrees beyond either limit are allowed.
      EXPECT_GE(angle, bone->boneAngleLimitMin - 4.0f);
      EXPECT_LE(angle, bone->boneAngleLimitMax + 4.0f);
    }
  }
}

TEST_F(RagdollTest, BoundOperationsReachTheRagdoll) {
  GameObject* body = Body();
  auto* ragdoll = body->GetComponent<Ragdoll2D>();
  auto& registry = ComponentRegistry::Instance();
  // The call goes through the registry by name, the way data can reach the component, and the
  // result tells whether the name and arguments were accepted.
  EXPECT_EQ(registry.Call(*ragdoll, "EnableRagdoll"), ComponentRegistry::CallResult::Called);
  EXPECT_TRUE(ragdoll->RagdollEnabled());
  // The flag setter changes only the flag: the bones keep their bodies.
  EXPECT_EQ(registry.Call(*ragdoll, "RagdollEnabled", false), ComponentRegistry::CallResult::Called);
  EXPECT_FALSE(ragdoll->RagdollEnabled());
  EXPECT_NE(Bones(*ragdoll)[0]->Body(), nullptr);
  EXPECT_EQ(registry.Call(*ragdoll, "ApplyRootVelocity", Vec2{1, 2}), ComponentRegistry::CallResult::Called);
  // The root takes the velocity even though the flag now reads disabled.
  EXPECT_NEAR(ragdoll->Velocity().y, 2.0f, 1e-5f);
}

}  // namespace
