#pragma once

#include <vector>

#include "core/levels/GameMode.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"

class ModeUnlockedPanelController;

// Creates the panel that announces a newly reached mode, one template per mode.
class ModeUnlockedFactory : public engine::Component {
 public:
  struct ModeUnlockedPanel {
    GameMode mode = GameMode::Non;
    // The root carries a ModeUnlockedPanelController.
    engine::AssetRef<engine::Template> panelPrefab;
  };

  std::vector<ModeUnlockedPanel> panels;

  // The panel of the first entry for the mode, made at the top level of this scene; nothing without an
  // entry or template for the mode. The pointer is this frame's: keep a Ref across frames.
  ModeUnlockedPanelController* SpawnPanel(GameMode mode);
  // Unlocks the first of Gun and Grenades whose star threshold this win crossed and makes its panel;
  // nothing when no mode with a template qualifies.
  ModeUnlockedPanelController* SpawnPanelIfGameModeUnlocked(int initialStars, int starsGained);

 private:
  const ModeUnlockedPanel* Find(GameMode mode) const;
};
