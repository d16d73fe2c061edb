/*
 * Renders one picture of the switches and blocks for a person to look at. The constructor starts
 * the graphics, the test places the props, drives some into their other state, runs some frames
 * and saves a PNG. The checks only prove that a picture of some size was written, not that it
 * looks right.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PropsFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "gameplay/props/ButtonBehaviour.h"
#include "gameplay/props/Lever.h"
#include "gameplay/props/MoleController.h"
#include "gameplay/props/ShapeSwitchingBlocks.h"
#include "gameplay/props/TimedButton.h"

namespace {

// The switches and the changing blocks side by side, each in both its states, written next to the build.
class SwitchesPicture : public propstest::PropsFixture {
 protected:
  SwitchesPicture() { graphics = engine::Graphics::Init(true, 540, 960, "switches"); }
  ~SwitchesPicture() override {
    // Walks a copy of the root list, because destroying a root changes the list itself. The
    // objects go before Shutdown, while the graphics they may use still exist.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(GetScene().Roots()))
      GetScene().DestroyNow(root);
    engine::Graphics::Shutdown();
  }
  bool graphics = false;
};

TEST_F(SwitchesPicture, EveryPropReadsAtAGlance) {
  // The constructor can only store the result, since a fatal assertion needs a function that
  // returns void.
  ASSERT_TRUE(graphics);
  engine::GameObject* eye = GetScene().CreateObject("Camera");
  eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = 4.0f;
  camera->backgroundColor = {0x2B / 255.0f, 0x3A / 255.0f, 0x55 / 255.0f, 1.0f};

  Prop("Lever", {-1.2f, 2.8f});
  Prop("Lever", {1.2f, 2.8f})->GetComponent<Lever>()->ToggleLever();
  Prop("Button", {-1.2f, 1.6f});
  Prop("Button", {1.2f, 1.6f})->FindChild("Cap")->GetComponent<ButtonBehaviour>()->PressButton();
  Prop("DestructableButton", {-1.2f, 0.7f});
  Prop("TimedButton", {1.2f, 0.7f})->GetComponent<TimedButton>()->PressButton();
  Prop("TimeTrigger", {-0.5f, 0.4f});
  Prop("PropsTimeTrigger", {0.5f, 0.4f});
  Prop("RemovableBlockade", {-1.2f, -1.2f});
  Prop("AppearingBlock", {1.2f, -0.7f});
  // Set before the first frame runs, so that the block starts with it.
  Prop("AppearingBlock", {1.2f, -1.5f})->GetComponent<AppearingPhysicalObject>()->startAppeared = true;
  Prop("SpawningBlock", {-1.2f, -2.4f});
  Prop("DespawningBlock", {1.2f, -2.4f});
  Prop("Mole", {-1.0f, -3.8f});
  Prop("Mole", {1.0f, -3.8f})->GetComponent<MoleController>()->MoveAnimStep(1.0f);
  // Gives the movements started above time to play before the picture is taken.
  Frames(20);
  engine::Graphics::RenderFrame(GetScene());
  const std::string file = std::string(TS_BINARY_DIR) + "/switches.png";
  EXPECT_TRUE(engine::Graphics::SavePng(file));
  EXPECT_GT(std::filesystem::file_size(file), 5000u);
}

}  // namespace
