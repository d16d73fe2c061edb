#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

// The bottom banner while a level is played: asked for a second after the level starts, hidden while
// some panels cover the level and when the player leaves the level scene for another.
class GameRoomBannerAds : public engine::Component {
 public:
  static constexpr float SHOW_DELAY = 1.0f;

  std::string GameRoomScene = "GameRoom";
  bool hideOnDisable = false;

  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  void ShowBannerPlacement();
  void HideBannerPlacement();
  void OnSceneChange(const std::string& scene);

 private:
  static bool AdsBoughtOff();
  engine::Routine ShowLater();
};
