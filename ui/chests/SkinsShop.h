#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/chests/SkinsShopData.h"

namespace SkinsShop {

class IShopPrize;
class UI_PrizeChest;
class UI_SkinShop;

// The prize chests panel the game room shows after the last level of a world: one skin and the coin
// prizes, shuffled, the first chest free and the rest behind rewarded advertisements.
class SkinsShop : public engine::Component {
 public:
  static constexpr const char* FIRST_PANEL_SKIN = "Blue";
  static constexpr const char* SECOND_PANEL_SKIN = "Vundo";

  engine::AssetRef<SkinsShopData> skinsShopData;
  engine::Ref<UI_SkinShop> skinShopUI;
  engine::Ref<engine::AudioSource> coinsAudio;
  engine::Ref<engine::AudioSource> skinsAudio;

  // Due after the levels completed so far: while a skin is locked, at `shopPanelAfter` levels and every
  // `shopPanelRatio` levels after.
  static bool CanBeShown();

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void CloseShop();
  void OnChestOpen(UI_PrizeChest& chest);

 private:
  // The skin this panel offers, chosen by how many panels were shown; empty when there is none.
  static std::string ChooseSkin(int panelsShown);
  std::vector<std::shared_ptr<IShopPrize>> MakePrizes(const std::string& skinId) const;
};

}  // namespace SkinsShop
