/*
 * Composes one scene from sprites, sprite meshes, a spline ground, text, a dotted line and
 * particles, runs it for half a second and saves the picture. Bone builds the figure's limbs as
 * children of the hips, so moving the hips moves the figure. The assertions cover only that a file
 * of some size was written and that particles are alive; the look of the picture is left to the
 * eye.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Look.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SplineGround.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

class ShowcaseTest : public rendertest::RenderFixture {
 protected:
  // The object sits at the joint, so turning it swings the limb around that end and not around its
  // middle. Positive degrees turn anticlockwise: a limb hanging straight down swings to the right
  // at 50 and to the left at -40. Position and angle are relative to the parent.
  GameObject* Bone(const char* name, GameObject* parent, Vec2 at, float degrees, const char* look,
                   Vec2 size) {
    GameObject* o = scene->CreateObject(name, parent);
    o->GetTransform().SetLocalPosition({at, 0});
    o->GetTransform().SetLocalEulerAngles({0, 0, degrees});
    auto* mesh = o->AddComponent<SpriteMesh>();
    // A limb hangs from its joint: the capsule's centre half its length down the bone.
    mesh->parts = {{name, look, {0, -size.y * 0.5f}, size, 0}};
    return o;
  }
};

// A stick figure on the default looks, over a spline ground, with a label, a dotted aim line and sparks:
// the picture a person checks by eye, and a smoke test of every renderer together.
TEST_F(ShowcaseTest, EveryRendererTogether) {
  Looks::Clear();
  GameObject* cam = scene->CreateObject("Camera");
  cam->GetTransform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();

  Look earth;
  earth.name = "Earth";
  earth.fill = {0.36f, 0.62f, 0.33f, 1};
  earth.outline = {0.22f, 0.42f, 0.2f, 1};
  Looks::Register(earth);
  auto* ground = scene->CreateObject("Ground")->AddComponent<SplineGround>();
  // The first and last points lie at x -4 and 4, beyond the visible width, so the ground has no
  // open end in the picture.
  ground->points = {{-4, -3}, {-1.5f, -2.4f}, {1, -3.1f}, {4, -2.5f}};
  ground->profile = {"Earth", 0.25f};

  GameObject* hips = scene->CreateObject("Hips");
  hips->GetTransform().SetPosition({0, -0.9f, 0});
  // The torso hangs 1.3 down from a joint 1.3 above the hips, so it ends exactly where the legs
  // begin. The head, 0.6 across and centred at 1.65, starts 0.05 above the torso's joint.
  Bone("Torso", hips, {0, 1.3f}, 0, "StickBody", {0.2f, 1.3f});
  GameObject* head = scene->CreateObject("Head", hips);
  head->GetTransform().SetLocalPosition({0, 1.65f, 0});
  head->AddComponent<SpriteMesh>()->parts = {{"Head", "StickHead", {0, 0}, {0.6f, 0.6f}, 0}};
  Bone("ArmL", hips, {0, 1.2f}, -40, "StickLimb", {0.16f, 0.8f});
  Bone("ArmR", hips, {0, 1.2f}, 50, "StickLimb", {0.16f, 0.8f});
  Bone("LegL", hips, {0, 0}, -20, "StickLimb", {0.16f, 1.0f});
  Bone("LegR", hips, {0, 0}, 20, "StickLimb", {0.16f, 1.0f});

  GameObject* panel = scene->CreateObject("Panel");
  panel->GetTransform().SetPosition({0, 3, 0});
  auto* sign = panel->AddComponent<SpriteRenderer>();
  sign->sprite = "RoundedPanel";
  sign->drawMode = SpriteDrawMode::Sized;
  sign->size = {3.6f, 1};
  auto* label = scene->CreateObject("Label", panel)->AddComponent<TextMesh>();
  label->text = "Level 1";
  label->color = {0.17f, 0.18f, 0.23f, 1};
  // The label is a child at the panel's centre and would share its place in the drawing order; the
  // order of 1 puts the text in front.
  label->sortingOrder = 1;

  auto* aim = scene->CreateObject("Aim")->AddComponent<LineRenderer>();
  aim->points = {{0.3f, 0.5f, 0}, {1.2f, 1.2f, 0}, {2, 1.5f, 0}, {2.6f, 1.4f, 0}};
  aim->dotted = true;
  aim->width = 0.12f;
  aim->dotSpacing = 0.3f;

  auto* box = scene->CreateObject("Crate")->AddComponent<SpriteRenderer>();
  box->GetTransform().SetPosition({-2, -1.9f, 0});
  box->GetTransform().SetLocalEulerAngles({0, 0, 15});
  box->sprite = "Box";
  box->color = {0.85f, 0.55f, 0.25f, 1};

  auto* sparks = scene->CreateObject("Sparks")->AddComponent<ParticleSystem>();
  // The sparks start at the last point of the aim line, and an arc of 360 sends them out all
  // round.
  sparks->GetTransform().SetPosition({2.6f, 1.4f, 0});
  sparks->startColor = {1, 0.85f, 0.3f, 1};
  sparks->rateOverTime = 40;
  sparks->startSpeed = 1.5f;
  sparks->shapeArc = 360;
  sparks->startSize = 0.12f;

  // Particles need time to be emitted, so the loop runs before the frame is drawn. Thirty frames
  // are 0.5 s, and at 40 a second that gives about 20 particles; asking for more than 5 leaves
  // room for some to have died.
  for (int i = 0; i < 30; ++i) loop->RunFrame(1.0f / 60.0f);
  Graphics::RenderFrame(*scene);
  const std::string file = ::testing::TempDir() + "render_showcase.png";
  ASSERT_TRUE(Graphics::SavePng(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  EXPECT_GT(sparks->ParticleCount(), 5);
}

}  // namespace
