#pragma once

#include <memory>

#include "core/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "meta/skins/SkinData.h"

namespace Skins {

// One skin of the outfits panel: worn, owned, affordable or out of reach, each with its own look.
class UI_OutfitButton : public engine::Component {
 public:
  static constexpr const char* UNLOCK_TYPE = "bought_in_the_store";

  // A skin was bought; every button looks again at what the player can afford.
  static inline const Observable::ClassWideEvent<> onSkinUnlocked;

  engine::Ref<engine::Image> questionMarkImage;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> coinImage;
  engine::Ref<engine::Button> button;
  engine::ObjectRef pricePanel;
  engine::Ref<engine::Text> priceText;
  std::shared_ptr<engine::UiSprite> notEnoughMoneyBackground;
  std::shared_ptr<engine::UiSprite> lockedBackground;
  std::shared_ptr<engine::UiSprite> unlockedBackground;
  std::shared_ptr<engine::UiSprite> activeBackground;
  std::shared_ptr<engine::UiSprite> enoughMoneyPriceBack;
  std::shared_ptr<engine::UiSprite> lackMoneyPriceBack;
  std::shared_ptr<engine::UiSprite> coinNormal;
  std::shared_ptr<engine::UiSprite> coinGrey;
  engine::Color skinPreviewLockedEnoughMoney = engine::Color::White();
  engine::Color skinPreviewLockedLackMoney = engine::Color::White();
  engine::Color priceTextEnoughMoney = engine::Color::White();
  engine::Color priceTextLackMoney = engine::Color::White();
  engine::Color questionMarkEnoughMoney = engine::Color::White();
  engine::Color questionMarkLackMoney = engine::Color::White();

  // The catalogue entry outlives every panel: the skins manager keeps the list for the whole run.
  SkinData* skinData = nullptr;
  bool isActive = false;

  void OnActivate() override;
  void OnDeactivate() override;

  void OnOutfitSelected();
  void Refresh();
  void Initialize(SkinData& skin);
  void SetActive();
  void SetInactive();
  void InitPricePanel();

 private:
  void OnOutfitEquipped(SkinData& skin);
  void Buy(SkinData& skin);
  void SetBackground(const std::shared_ptr<engine::UiSprite>& sprite);
  void SetIcon(const std::string& sprite);
  void ShowQuestionMark(bool shown);
};

}  // namespace Skins
