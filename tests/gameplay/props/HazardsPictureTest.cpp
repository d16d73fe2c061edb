/*
 * Sets out the hazards and pushing props before an orthographic camera, runs the scene for fifty
 * frames and saves the result as hazards.png in the build folder. The checks cover only that
 * graphics started and that the file was written with more than 5000 bytes; how the props look is
 * left to whoever opens it. Graphics live from the fixture's constructor to its destructor, so the
 * scene is emptied before they shut down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HazardFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/props/GravityFieldBehaviour.h"
#include "gameplay/props/TrampolineZelt.h"

namespace {

// The hazards and pushing props at the phone's size, written next to the build for a look.
class HazardsPicture : public propstest::HazardFixture {
 protected:
  HazardsPicture() { graphics = engine::Graphics::Init(true, 540, 960, "hazards"); }
  ~HazardsPicture() override {
    for (engine::GameObject* root : std::vector<engine::GameObject*>(GetScene().Roots()))
      GetScene().DestroyNow(root);
    engine::Graphics::Shutdown();
  }
  bool graphics = false;
};

TEST_F(HazardsPicture, EveryPropReadsAtAGlance) {
  ASSERT_TRUE(graphics);
  engine::GameObject* eye = GetScene().CreateObject("Camera");
  eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = 6.0f;
  camera->backgroundColor = {0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f, 1.0f};
  engine::GameObject* ground = GetScene().CreateObject("Ground");
  // One unit tall and centred on -5, the ground has its top at -4.5, the height at which the
  // spikes and the trampoline are placed.
  ground->GetTransform().SetPosition({0.0f, -5.0f, 0.0f});
  auto* floor = ground->AddComponent<engine::SpriteRenderer>();
  floor->sprite = "Box";
  floor->drawMode = engine::SpriteDrawMode::Sized;
  floor->size = {7.0f, 1.0f};
  floor->color = {0x3A / 255.0f, 0x4A / 255.0f, 0x68 / 255.0f, 1.0f};
  ground->AddComponent<engine::BoxCollider2D>()->SetSize({7.0f, 1.0f});

  Prop("ElectricWall", {0.0f, 4.6f});
  Prop("Laser", {-2.4f, 3.4f});
  Prop("Saw", {1.9f, 2.6f});
  Prop("Sprinkler", {-2.3f, -1.0f});
  Prop("Magnet", {1.6f, -1.2f});
  engine::GameObject* field = Prop("GravityField", {-0.3f, -1.0f});
  // The prop already exists when the flag is set, so OnCreate runs again to take it up. Fifty
  // frames are about 0.83 s, too short for a field that has to charge first.
  field->GetComponent<GravityFieldBehaviour>()->visibleOnStart = true;
  field->GetComponent<GravityFieldBehaviour>()->OnCreate();
  Prop("Spikes", {-2.1f, -4.5f});
  Prop("Trampoline", {0.6f, -4.5f});
  Prop("TrampolineZelt", {2.3f, -3.0f})->GetComponent<TrampolineZelt>()->SetSize(1.5f);
  Frames(50);
  engine::Graphics::RenderFrame(GetScene());
  const std::string file = std::string(TS_BINARY_DIR) + "/hazards.png";
  EXPECT_TRUE(engine::Graphics::SavePng(file));
  EXPECT_GT(std::filesystem::file_size(file), 5000u);
}

}  // namespace
