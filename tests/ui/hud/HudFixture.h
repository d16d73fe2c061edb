#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreRegistration.h"
#include "core/CoreSceneFixture.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiScreen.h"
#include "services/ads/AdsRegistration.h"
#include "ui/UiRegistration.h"
#include "ui/hud/GameRoomUIController.h"

namespace hudtest {

// The level HUD built from its template in a headless scene on a 1080x1920 screen.
class HudFixture : public coretest::CoreSceneFixture {
 public:
  HudFixture() {
    engine::UiScreen::SetSizeOverride(1080, 1920);
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterCoreComponents(registry);
    RegisterScreenComponents(registry);  // the HUD holds widgets of other screens too
    RegisterAdsComponents(registry);     // and the room's no-internet panel
    engine::InstallDataLayer();
  }

  GameRoomUIController* BuildHud() {
    hud = engine::Instantiate("Prefabs/UI/GameRoomUI");
    controller = hud ? hud->GetComponent<GameRoomUIController>() : nullptr;
    EXPECT_NE(controller, nullptr);
    EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? "" : log.lines.back().second);
    return controller;
  }

  static BulletSprites Sprites(GameMode mode, const std::string& slot, const std::string& icon) {
    return {mode, engine::UiSprite::Named(slot), engine::UiSprite::Named(icon)};
  }
  static BulletSprites GunSprites() { return Sprites(GameMode::Gun, "UI/HudBulletSlot", "UI/HudBulletIcon"); }

  // Which icons still show their bullet, left to right: "XX.." is two left of four.
  static std::string Row(const UI_BulletsList& list) {
    std::string row;
    for (const auto& icon : list.Icons()) row += icon && !icon->IsSpent() ? 'X' : '.';
    return row;
  }
  // Each dot as '-' (unlit), 'c' (completed), 'a' (active) or 'A' (both).
  static std::string Dots(const UI_LevelStatusList& list) {
    std::string dots;
    for (const auto& dot : list.LevelStatusList()) {
      if (!dot) {
        dots += '?';
        continue;
      }
      const bool c = dot->IsCompleted(), a = dot->IsActive();
      dots += a && c ? 'A' : a ? 'a' : c ? 'c' : '-';
    }
    return dots;
  }

  static engine::Vec2 CanvasPoint(engine::GameObject& element) {
    const engine::Vec2 out =
        element.GetComponent<engine::RectTransform>()->LocalToScreen().Apply({0.0f, 0.0f});
    return out;  // the screen is the whole 1080x1920 output here
  }
  void Tap(engine::GameObject& element) {
    const engine::Vec2 at = CanvasPoint(element);
    engine::Input::QueuePointerDown(at);
    Frames(1);
    engine::Input::QueuePointerUp(at);
    Frames(1);
  }

  engine::GameObject* hud = nullptr;
  GameRoomUIController* controller = nullptr;
};

}  // namespace hudtest
