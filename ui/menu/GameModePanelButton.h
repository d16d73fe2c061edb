#pragma once

#include "core/levels/GameMode.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

// One mode of the mode panel: its completed worlds when open, the stars it still needs when closed.
// An open entry unlocks the mode's first level the moment it appears.
class GameModePanelButton : public engine::Component {
 public:
  engine::AssetRef<engine::Template> newLevelsSoonPrefab;
  engine::Ref<engine::RectTransform> mainPanel;
  GameMode gameMode = GameMode::Non;
  engine::AssetRef<engine::Template> pickerPrefab;
  engine::Ref<engine::Text> allStarsText;
  engine::ObjectRef starsToUnlockPanel;
  engine::Ref<engine::Text> starsToUnlockText;
  engine::Ref<engine::Button> button;

  void OnCreate() override;

  void ButtonClicked();

 private:
  void ShowOpen();
};
