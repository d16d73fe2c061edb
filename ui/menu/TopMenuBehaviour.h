#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The menu's top bar: the coin balance, whose button opens and closes the coin shop, and the options.
class TopMenuBehaviour : public engine::Component {
 public:
  engine::Ref<engine::Button> CoinButton;
  engine::Ref<engine::Button> OptionsButton;
  engine::AssetRef<engine::Template> optionsPrefab;
  engine::Ref<engine::Text> CoinsText;

  void OnCreate() override;
  void OnDestroyed() override;
  void Tick() override { setCurrencyValues(); }

  void CoinButtonPressed();
  void OptionsButtonPressed();
  void OpenIapPanel(int index);
  void setButtons();
  void setCurrencyValues();
};
