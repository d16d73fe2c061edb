#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/CoreRegistration.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/UiScreen.h"
#include "tests/core/CoreSceneFixture.h"
#include "ui/UiRegistration.h"

namespace paneltest {

// A scene with a 1080x1920 interface screen, the game's component types and scripted pointer input.
class PanelFixture : public coretest::CoreSceneFixture {
 public:
  PanelFixture() {
    engine::UiScreen::SetSizeOverride(1080, 1920);
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterCoreComponents(registry);
    ::RegisterUiComponents(registry);
    engine::InstallDataLayer();
  }

  // A template given as text, built at the top level of the test's scene.
  engine::GameObject* Build(std::string_view json) {
    parsed = engine::Template::Parse("Panel", "Panel.json", json);
    if (!parsed) return nullptr;
    return engine::Instantiate(GetScene(), *parsed, nullptr, nullptr);
  }
  // Canvas units (origin at the centre, y up) to the pointer's pixels.
  static engine::Vec2 At(engine::Vec2 ui) { return {540.0f + ui.x, 960.0f - ui.y}; }
  void Tap(engine::Vec2 ui) {
    engine::Input::QueuePointerDown(At(ui));
    Frames(1);
    engine::Input::QueuePointerUp(At(ui));
    Frames(1);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  std::string LastLog() const { return log.lines.empty() ? "" : log.lines.back().second; }

  std::shared_ptr<const engine::Template> parsed;
};

}  // namespace paneltest
