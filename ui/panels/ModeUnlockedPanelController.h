#pragma once

#include "core/boot/IBackAction.h"
#include "core/levels/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class CanvasPanelAnimation;

// Announces a newly reached mode and leads to it. It never joins the back-key stack: only a binding in
// its template (its close button) calls OnBackAction.
class ModeUnlockedPanelController : public engine::Component, public IBackAction {
 public:
  static constexpr const char* GAME_ROOM_SCENE = "GameRoom";

  // The mode the panel announces and leads to.
  GameMode gameMode = GameMode::Non;
  engine::Ref<CanvasPanelAnimation> panelAnimation;

  void OnCreate() override;
  void OnFirstFrame() override;

  // Starts the mode's last unlocked level; nothing when the mode's catalogue has no such level.
  void OnGoToModeButtonPressed();
  // Only once fully shown.
  void OnBackAction() override;

  // Set by the factory's star-threshold entry point; nothing reads it.
  GameMode ModeUnlocked() const { return modeUnlocked; }
  void SetModeUnlocked(GameMode mode) { modeUnlocked = mode; }

 private:
  GameMode modeUnlocked = GameMode::Non;
};
