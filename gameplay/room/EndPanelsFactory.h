#pragma once

#include <functional>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "ui/panels/LoseType.h"

class UI_LosePanel;
class UI_WinPanel;
namespace engine {
class GameObject;
}

// Makes the level's end panels from their templates.
class EndPanelsFactory : public engine::Component {
 public:
  using LoseType = ::LoseType;

  engine::AssetRef<engine::Template> losePanelNoAmmo;
  engine::AssetRef<engine::Template> losePanelHostageDead;
  engine::AssetRef<engine::Template> winPanelPrefab;
  engine::AssetRef<engine::Template> newLevelsSoonPrefab;

  // The three trailing arguments are kept for callers; the lose panel decides by itself about skipping.
  UI_LosePanel* CreateLosePanel(LoseType type, bool enableReviveButton, bool showSkipLevel,
                                const std::function<void()>& action);
  const engine::Template* GetLosePanel(LoseType type) const;
  UI_WinPanel* CreateWinPanel(int worldId, int coins, int skulls, std::function<void()> action);
  engine::GameObject* CreateNewLevelsSoonPanel();

 private:
  engine::GameObject* CreatePanel(const engine::AssetRef<engine::Template>& panel);
};
