#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UI_ExtraMoneyPanelAnimation;

// Offers a coin multiplier for a rewarded advertisement; the claim button and its tint follow how often
// the player has declined before. The three lists are index-aligned, one entry per step.
class UI_ExtraMoneyPanel : public engine::Component {
 public:
  static constexpr const char* PLACEMENT = "extra_money";
  static constexpr int STEPS = 3;

  engine::Ref<UI_ExtraMoneyPanelAnimation> panelAnimation;
  engine::Ref<engine::Image> extraMoneyText;
  engine::Ref<engine::Text> coinsAmount;
  int multiplier = 1;
  std::vector<engine::Ref<engine::Button>> ClaimButtons = std::vector<engine::Ref<engine::Button>>(STEPS);
  std::vector<int> MultiplierList = std::vector<int>(STEPS);
  std::vector<engine::Color> TextColors = std::vector<engine::Color>(STEPS);

  void OnDestroyed() override;

  void Initialize(int extraMoneySkipped, int basicMoney);
  void SetVisuals(int index);
  void OnClaimPressed();
  void OnLoseItPressed();
  void ApplyMultiplier();
  void ClosePanel();

  int Steps() const;
};
