#pragma once

#include "core/Observable.h"

namespace SkinsShop {

class UI_PrizeChest;

class SkinShopActions {
 public:
  // A chest has just shown its prize.
  static inline const Observable::ClassWideEvent<UI_PrizeChest&> onChestOpen;
};

}  // namespace SkinsShop
