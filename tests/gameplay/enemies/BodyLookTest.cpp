/*
 * Draws a still picture of standing and fallen bodies at two canvas sizes and saves each as a PNG.
 * The bodies are posed once by running the physics, then the unchanged scene is rendered twice,
 * with the graphics shut down and started again in between. The automatic checks cover just the
 * start of the graphics, the saving and the error log; how the bodies look is left to a person.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/gameplay/enemies/BodyFixture.h"

using namespace engine;
using enemiestest::BodyFixture;

namespace {

// Skins swap looks by part name; these two stand in for the enemy and killed looks.
SkinAtlas Dress(const std::string& torso, const std::string& limb) {
  SkinAtlas atlas;
  // Keys are part names and have to match those in the body's meshes, left and right apart.
  atlas.looks["Torso"] = torso;
  for (const char* part : {"UpperArmL", "LowerArmL", "UpperArmR", "LowerArmR", "UpperLegL", "LowerLegL",
                           "UpperLegR", "LowerLegR"})
    atlas.looks[part] = limb;
  return atlas;
}

void Wear(GameObject* body, const SkinAtlas& atlas) {
  for (SpriteMesh* mesh : body->GetComponentsInChildren<SpriteMesh>()) mesh->SwapAll(atlas);
}

class BodyLookTest : public BodyFixture {
 protected:
  void Stage() {
    GameObject* cam = GetScene().CreateObject("Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    // Half the height in units: 8 units fill the 960 pixels, 120 pixels each, and the 540 pixel
    // width shows 4.5 units, from -2.25 to 2.25.
    camera->orthographicSize = 4.0f;
    camera->backgroundColor = {0x3A / 255.0f, 0x4D / 255.0f, 0x70 / 255.0f, 1};
    GameObject* ground = Ground(-2.6f, 2.6f);
    auto* picture = ground->AddComponent<SpriteRenderer>();
    picture->sprite = "RoundedPanel";
    picture->color = {0x5C / 255.0f, 0x67 / 255.0f, 0x7D / 255.0f, 1};
    picture->drawMode = SpriteDrawMode::Sized;
    // Matches the ground's collider, twice the half width of 2.6 by 1, so the bodies rest on what
    // the picture shows.
    picture->size = {5.2f, 1};
  }
};

// Three standing (the player's blue and two enemies) and two fallen killed bodies, saved as PNGs at the
// phone and the full-size canvas for a person to look at.
TEST_F(BodyLookTest, StandingAndFallenBodies) {
  ASSERT_TRUE(Graphics::Init(true, 540, 960, "bodies"));
  Stage();
  const SkinAtlas enemy = Dress("Character/Enemy/Torso", "Character/Enemy/Limb");
  SkinAtlas killed = Dress("Character/Killed/Torso", "Character/Killed/Limb");
  killed.looks["EyeL"] = killed.looks["EyeR"] = "Character/Killed/Eye";
  const Vec2 standing[] = {{-1.85f, -1.8f}, {0.0f, -1.8f}, {1.8f, -1.8f}};
  for (int i = 0; i < 3; ++i) {
    GameObject* body = Body(standing[i]);
    // The first body keeps the looks of its template, which are the player's.
    if (i > 0) Wear(body, enemy);
  }
  const Vec2 pushes[] = {{-1.5f, 3}, {1.5f, 4}};
  const float spins[] = {-260, 300};
  for (int i = 0; i < 2; ++i) {
    // The two start at x = -0.8 and x = 0.9, 3.1 units above the ground's top, and are pushed
    // apart with opposite spins.
    GameObject* body = Body({-0.8f + 1.7f * i, 0.5f});
    Wear(body, killed);
    Drop(body);
    auto* ragdoll = body->GetComponent<Ragdoll2D>();
    ragdoll->EnableRagdoll();
    ragdoll->ApplyRootVelocity(pushes[i]);
    body->GetComponent<Rigidbody2D>()->SetAngularVelocity(spins[i]);
    // One body with wounds and one without, to compare them in the same picture.
    if (i == 1) body->GetComponent<WoundsManager>()->EnableWounds(false);
  }
  // The fall has to play out before the first render. No frame runs between the two renders, so
  // both pictures show the same pose.
  Frames(180);
  Graphics::RenderFrame(GetScene());
  EXPECT_TRUE(Graphics::SavePng(std::string(TS_BINARY_DIR) + "/bodies-540.png"));
  Graphics::Shutdown();
  ASSERT_TRUE(Graphics::Init(true, 1080, 1920, "bodies"));
  Graphics::RenderFrame(GetScene());
  EXPECT_TRUE(Graphics::SavePng(std::string(TS_BINARY_DIR) + "/bodies-1080.png"));
  Graphics::Shutdown();
  EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
