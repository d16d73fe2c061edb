/*
 * Joins the chest row, the best-prize icon and the character preview in one component. SpawnChests
 * has to run first, because UpdateOpenType and AllChestsOpen work on the list it fills.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/chests/ShopTypes.h"

namespace SkinsShop {

class IShopPrize;
class UI_PrizeChest;
class UI_PlayerRenderPanel;

// The chests row, the best prize and the character preview of the chest panel.
class UI_SkinShop : public engine::Component {
 public:
  engine::ObjectRef chestsContent;
  engine::AssetRef<engine::Template> chestPrefab;
  engine::Ref<engine::Animator> skinChangeEffectAnimator;
  engine::Ref<engine::Image> bestPrizeIcon;
  engine::AssetRef<engine::Template> playerRenderPanelPrefab;
  // Where the character panel's picture is shown.
  engine::Ref<engine::RawImage> playerPreview;
  // Handles in the order of the prizes; each use checks that the chest still exists.
  std::vector<engine::Ref<UI_PrizeChest>> chests;
  // Made in OnCreate from playerRenderPanelPrefab; it stays empty without that template, and the
  // preview then has no texture.
  engine::ObjectRef playerRenderPanel;

  void OnCreate() override;
  void LateTick() override;
  void OnDestroyed() override;

  void SpawnChests(const std::vector<std::shared_ptr<IShopPrize>>& prizes);
  void UpdateOpenType(OpenType openType);
  void ShowBestPrize(const std::vector<std::shared_ptr<IShopPrize>>& prizes);
  bool AllChestsOpen() const;
};

}  // namespace SkinsShop
