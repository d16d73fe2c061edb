#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

// The coins and gems indicator; pressing it opens the coin shop.
class MoneyPanelController : public engine::Component {
 public:
  float baseWidth = 330.0f;
  float widthPerCharacter = 32.0f;
  engine::Ref<engine::Text> moneyText;
  engine::Ref<engine::Text> gemsText;

  void OnCreate() override;
  void OnDestroyed() override;

  void UpdateMoneyIndicator();
  void OpenIAPPanel();
  void StretchPanel();
};
