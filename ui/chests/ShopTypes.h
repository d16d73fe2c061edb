/*
 * Names the prize kinds and the ways to open a chest.
 */
#pragma once

#include <string>

namespace SkinsShop {

enum class ShopPrizeType { Skin = 0, Coins = 1 };

enum class OpenType { Free = 0, Ad = 1 };

inline std::string OpenTypeName(OpenType type) {
  return type == OpenType::Ad ? "Ad" : "Free";
}

}  // namespace SkinsShop
