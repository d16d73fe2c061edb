#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace SkinsShop {

class IShopPrize;

// The prize an opened chest shows: a coin amount or the skin's icon.
class UI_ChestPrize : public engine::Component {
 public:
  engine::ObjectRef coinsPrize;
  engine::ObjectRef skinsPrize;
  engine::Ref<engine::Image> skinIconImage;
  engine::Ref<engine::Text> coinsAmountText;

  void Initialize(const IShopPrize& prize);
};

}  // namespace SkinsShop
