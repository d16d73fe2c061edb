#pragma once

#include <vector>

namespace SkinsShop {

// The coin prizes that share a chest panel with the skin. A designer data asset.
struct SkinsShopData {
  std::vector<int> coinsPrizes{100, 300};

  int CoinsPanels() const { return static_cast<int>(coinsPrizes.size()); }
};

}  // namespace SkinsShop
