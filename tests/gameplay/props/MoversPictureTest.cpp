/*
 * Draws the moving, hanging and sticky props into two pictures, movers.png and ropes.png, in the
 * build folder. The fixture's constructor starts graphics, turns gravity on and places the camera;
 * each test then adds its props, lets them run for under a second, checks that no errors were
 * logged and takes the shot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PropsFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/props/PillarBehaviour.h"

namespace {

// The moving, hanging and sticky props drawn at the phone's size, written next to the build for a look.
class MoversPicture : public propstest::PropsFixture {
 protected:
  MoversPicture() {
    graphics = engine::Graphics::Init(true, 540, 960, "movers");
    // The base fixture turns gravity off; without it the chains and ropes would not hang and the
    // can would not drop.
    engine::PhysicsWorld::Of(GetScene()).SetGravity({0.0f, -9.81f});
    engine::GameObject* eye = GetScene().CreateObject("Camera");
    eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = {0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f, 1.0f};
  }
  ~MoversPicture() override {
    for (engine::GameObject* root : std::vector<engine::GameObject*>(GetScene().Roots()))
      GetScene().DestroyNow(root);
    engine::Graphics::Shutdown();
  }

  void Shot(const char* name) {
    engine::Graphics::RenderFrame(GetScene());
    const std::string file = std::string(TS_BINARY_DIR) + "/" + name;
    EXPECT_TRUE(engine::Graphics::SavePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 5000u);
  }

  bool graphics = false;
};

TEST_F(MoversPicture, GuidewaysPlatformsPillarAndCannon) {
  ASSERT_TRUE(graphics);
  Prop("GuidewayPlatform", {-0.5f, 2.0f});
  Prop("MovingPlatform", {-2.0f, 0.2f});
  Prop("SpinningPlatform", {1.5f, -1.2f});
  // Set before the first frame, when the pillar reads it, so this one starts extended while its
  // neighbour is still on its way up.
  Prop("Pillar", {-1.5f, -4.2f})->GetComponent<PillarBehaviour>()->enableOnStart = true;
  Prop("Pillar", {0.0f, -4.2f});
  Prop("Cannon", {1.8f, -3.9f});
  Frames(45);
  EXPECT_EQ(log.Errors(), 0) << "a template has a field or reference the game does not know";
  Shot("movers.png");
}

TEST_F(MoversPicture, ChainsGlueHingeAndSpringRope) {
  ASSERT_TRUE(graphics);
  Prop("HangingChain", {-2.0f, 4.5f});
  Prop("HangingRope", {-0.4f, 4.5f});
  Prop("SpringRope", {1.5f, 4.2f});
  Prop("HingedPlank", {-0.5f, -1.2f});
  Prop("GluePad", {0.5f, -3.8f});
  // The can starts one unit above the glue pad; a free fall over these fifty frames would cover
  // about 3.4 units, time enough to land.
  Prop("LooseCan", {0.5f, -2.8f});
  Frames(50);
  EXPECT_EQ(log.Errors(), 0) << "a template has a field or reference the game does not know";
  Shot("ropes.png");
}

}  // namespace
