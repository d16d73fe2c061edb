#pragma once

#include <string>

#include "meta/skins/SkinData.h"
#include "ui/chests/ShopTypes.h"

namespace SkinsShop {

// What one chest hides.
class IShopPrize {
 public:
  virtual ~IShopPrize() = default;
  virtual std::string Description() const = 0;
  virtual ::SkinsShop::ShopPrizeType ShopPrizeType() const = 0;
  // Hands the prize to the player; the caller saves.
  virtual bool ApplyPrize() = 0;
};

class ShopPrizeBase : public IShopPrize {};

// Kept by id: the catalogue's entries belong to the skins manager.
class SkinShopPrize : public ShopPrizeBase {
 public:
  static constexpr const char* UNLOCK_TYPE = "received_from_chests";

  explicit SkinShopPrize(std::string skinId) : skinId_(std::move(skinId)) {}

  // The catalogue's entry, or nothing once the catalogue has no such skin.
  Skins::SkinData* SkinData() const;
  const std::string& SkinId() const { return skinId_; }

  std::string Description() const override;
  ::SkinsShop::ShopPrizeType ShopPrizeType() const override { return ::SkinsShop::ShopPrizeType::Skin; }
  bool ApplyPrize() override;

 private:
  std::string skinId_;
};

class CoinShopPrize : public ShopPrizeBase {
 public:
  explicit CoinShopPrize(int amount) : _amount(amount) {}

  int Amount() const { return _amount; }

  std::string Description() const override { return std::to_string(_amount); }
  ::SkinsShop::ShopPrizeType ShopPrizeType() const override { return ::SkinsShop::ShopPrizeType::Coins; }
  bool ApplyPrize() override;

 private:
  int _amount;
};

}  // namespace SkinsShop
