#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Routine.h"
#include "meta/skins/SkinData.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class CanvasPanelAnimation;

// Offers one skin: unlock and wear it, or watch an advertisement; a no-thanks button pops up late.
// Either way out reloads the scene, so the character comes back in whatever it now wears.
class UI_UnlockSkinWithStarsPanel : public engine::Component {
 public:
  static constexpr const char* UNLOCK_TYPE = "opened_during_the_passage_of_levels";
  static constexpr const char* PLACEMENT = "unlock_level";
  static constexpr float POP_TIME = 0.7f;

  engine::Ref<CanvasPanelAnimation> panelAnimation;
  engine::Ref<engine::Button> noThanksButton;
  float buttonUnlockWaitTime = 3.0f;
  std::vector<engine::Vec3> ZombiePositions;
  // Shows the offered skin's icon.
  engine::Ref<engine::Image> skinIcon;
  Skins::SkinData toUnlock;

  void Initialize(const Skins::SkinData& skin);
  void PopButton(float time, float delay);
  void PoppingTween(float value);
  void UnlockSkin();
  void OnNextButtonPressed();
  void ReloadScene();
  void WatchAd();
  void PreviewSkin(const Skins::SkinData& skinData);

 private:
  engine::Routine PopAfterWait();
};
