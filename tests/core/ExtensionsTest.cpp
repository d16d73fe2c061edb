/*
 * Covers the small helpers that the game code calls on vectors, object trees, layers and the
 * pointer. The vector tests are pure arithmetic and need no scene; the others build just enough
 * objects in a fresh scene to give each helper something to find. Layer collisions, screen size
 * and pointer input are state of the engine and not of an object, so those tests set it up before
 * calling the helper.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CoreSceneFixture.h"
#include "core/EngineExtensions.h"
#include "core/GameData.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace {

using engine::Vec2;

class Extensions : public coretest::CoreSceneFixture {};

// The range holds the least and the greatest length. (3, 4) has length 5 and is scaled by 3/5 to
// (1.8, 2.4); (0.3, 0.4) has length 0.5 and is doubled to reach 1. A zero vector has no length to
// divide by, so it has to come back as it is, even though it is below the minimum.
TEST(VectorExtensions, ClampMagnitudeKeepsTheDirectionAndNeverMakesNaN) {
  const struct {
    Vec2 in, range, out;
  } cases[] = {
      {{3, 4}, {1, 3}, {1.8f, 2.4f}},        // longer: cut to the top
      {{0.3f, 0.4f}, {1, 3}, {0.6f, 0.8f}},  // shorter: stretched to the bottom
      {{0, 2}, {1, 3}, {0, 2}},              // inside: unchanged
      {{0, 3}, {1, 3}, {0, 3}},              // on the edge: unchanged
      {{0, 0}, {1, 3}, {0, 0}},              // no direction to stretch along
  };
  for (const auto& c : cases) {
    const Vec2 out = EngineExtensions::ClampMagnitude(c.in, c.range);
    EXPECT_TRUE(out.IsFinite());
    EXPECT_NEAR(out.x, c.out.x, 1e-5f) << c.in.x << "," << c.in.y;
    EXPECT_NEAR(out.y, c.out.y, 1e-5f) << c.in.x << "," << c.in.y;
  }
}

// Angles are measured from the positive x axis, counter-clockwise, and directions below the axis
// come out negative: (1, -1) is -45, not 315.
TEST(VectorExtensions, RotationIsTheDirectionInDegrees) {
  EXPECT_NEAR(Vector2Extension::GetRotation({0, 1}), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2Extension::GetRotation({-1, 0}), 180.0f, 1e-4f);
  EXPECT_NEAR(Vector2Extension::GetRotation({1, -1}), -45.0f, 1e-4f);
  // Going to two dimensions drops z, so the way back fills in 0 and the 3 is lost.
  EXPECT_EQ(Vector2Extension::ToVector3(Vector2Extension::ToVector2({1, 2, 3})), (engine::Vec3{1, 2, 0}));
}

TEST_F(Extensions, DeepChildPrefersADirectChildThenSearchesSubtreesInOrder) {
  engine::Scene& scene = GetScene();
  engine::GameObject* root = scene.CreateObject("Root");
  engine::GameObject* arm = scene.CreateObject("Arm", root);
  // This Hand lies in the first subtree, so a plain depth-first walk would meet it before the
  // direct child that is created next.
  engine::GameObject* deepHand = scene.CreateObject("Hand", scene.CreateObject("Elbow", arm));
  engine::GameObject* directHand = scene.CreateObject("Hand", root);
  engine::GameObject* leg = scene.CreateObject("Leg", root);
  engine::GameObject* foot = scene.CreateObject("Foot", scene.CreateObject("Knee", leg));
  scene.CreateObject("Foot", scene.CreateObject("Knee", arm));  // in an earlier subtree, but deeper

  EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root, "Hand"), directHand);
  EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(arm, "Hand"), deepHand);
  // Both Foot objects lie equally far below the root, and Arm was created before Leg, so the
  // search must not return the one under Leg.
  EXPECT_NE(TransformDeepChildExtension::FindDeepChild(root, "Foot"), foot);
  EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(leg, "Foot"), foot);
  EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root, "Tail"), nullptr);
  EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(nullptr, "Hand"), nullptr);

  auto* image = foot->AddComponent<engine::Image>();
  EXPECT_EQ(GetComponentFromChild::GetComponentFromNamedChild<engine::Image>(leg, "Foot"), image);
  // The child exists but lacks the component, while in the next check the child itself is missing;
  // both give null.
  EXPECT_EQ(GetComponentFromChild::GetComponentFromNamedChild<engine::Canvas>(leg, "Foot"), nullptr);
  EXPECT_EQ(GetComponentFromChild::GetComponentFromNamedChild<engine::Image>(leg, "Tail"), nullptr);

  // The root has no image yet, so the first call adds one; the second must find that one and not
  // add another.
  auto* added = EngineExtensions::GetOrAddComponent<engine::Image>(*root);
  EXPECT_EQ(EngineExtensions::GetOrAddComponent<engine::Image>(*root), added);
  EXPECT_EQ(root->GetComponents<engine::Image>().size(), 1u);
}

TEST_F(Extensions, CollisionMaskHoldsEveryLayerTheTableLetsCollide) {
  auto& layers = engine::PhysicsLayers::Global();
  layers.SetCollides(8, 9, false);
  layers.SetCollides(8, 31, false);
  engine::GameObject* bullet = GetScene().CreateObject("Bullet");
  bullet->SetLayer(8);
  // The mask is a plain number taken before the table is reset. Resetting ahead of the checks
  // keeps the changed pairs out of later tests.
  const std::uint32_t mask = EngineExtensions::GetCollisionMaskOf(*bullet);
  layers.Reset();
  // All 32 bits start set, and clearing bits 9 and 31 leaves 0x7FFFFDFF. The unsigned 1u matters
  // for bit 31, which is the sign bit of an int.
  EXPECT_EQ(mask, 0xFFFFFFFFu & ~(1u << 9) & ~(1u << 31));
  EXPECT_TRUE(EngineExtensions::Contains(mask, 8));
  EXPECT_FALSE(EngineExtensions::Contains(mask, 9));
}

TEST_F(Extensions, LayerNumbersComeFromTheProjectTable) {
  EXPECT_EQ(GameData::DEFAULT_LAYER(), 0);
  EXPECT_EQ(GameData::BULLET_LAYER(), 8);
  EXPECT_EQ(GameData::ENEMY_LAYER(), 9);
  EXPECT_EQ(GameData::TRAMPOLINE_LAYER(), 13);
}

TEST_F(Extensions, PointerOverAnInterfaceElementIsNotForThePlayField) {
  // A fixed screen size makes the pointer positions below meaningful on any machine.
  engine::UiScreen::SetSizeOverride(1080, 1920);
  engine::GameObject* canvas = GetScene().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* button = GetScene().CreateObject("Button", canvas);
  engine::RequireRect(*button).sizeDelta = {200, 200};
  button->AddComponent<engine::Image>();

  // The button reaches 100 units each way from the screen centre (540, 960), so (630, 1050) is
  // just inside its corner and (540, 200) is well outside.
  const struct {
    Vec2 pointer;
    bool over;
  } cases[] = {{{540, 960}, true}, {{630, 1050}, true}, {{540, 200}, false}};
  for (const auto& c : cases) {
    engine::Input::QueuePointerMove(c.pointer);
    // A queued move counts only once a new input frame begins, so the helper has to be asked after
    // this.
    engine::Input::BeginFrame();
    EXPECT_EQ(EngineExtensions::IsPointerOverUIObject(), c.over) << c.pointer.x << "," << c.pointer.y;
  }
}

}  // namespace
