#pragma once

#include <vector>

#include "core/Observable.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/skins/SkinData.h"

class CanvasPanelAnimation;

namespace Skins {

// Every skin of the catalogue as a button: unlocked ones are worn with one press, locked ones bought.
class UI_OutfitsPanel : public engine::Component {
 public:
  static constexpr float BUTTONS_LOCK_TIME = 0.5f;

  // Raised when the panel starts to close; the menu shows its buttons again.
  static inline const Observable::ClassWideEvent<> onPanelClosed;

  engine::Ref<engine::RectTransform> contentRect;
  engine::AssetRef<engine::Template> outfitButtonPrefab;
  engine::Ref<CanvasPanelAnimation> panelAnimation;
  std::vector<engine::Ref<engine::Button>> _buttons;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

  void OnBackAction();

 private:
  void SpawnButtons();
  void OnOutfitSelected(SkinData& skin);
  engine::Routine LockButtons();
  void SetButtonsInteractable(bool interactable);
};

}  // namespace Skins
