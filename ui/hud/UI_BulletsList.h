#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/BulletSprites.h"
#include "ui/hud/UI_Bullet.h"

// The ammunition row: one icon per shot left, spent from the right end. Golden bullets go first.
class UI_BulletsList : public engine::Component {
 public:
  static constexpr int MAX_BULLETS_ICONS = 9;

  engine::AssetRef<engine::Template> bulletPrefab;
  engine::Ref<engine::RectTransform> bulletsListTransform;
  engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
  int unmodifiedNumber = 6;
  float startingSpacing = 20.0f;
  float spacingPerExceed = -15.0f;

  void InitializeBulletSprites(int allBullets, int goldenBullets, const BulletSprites& sprites);
  void UseBullet();
  // Refills the normal bullets (a boss's new stage); golden ones stay spent.
  void MaxNormalBullets();
  void ClearBullets();
  void UpdateSpacing();
  static void SetRectTransformWidth(engine::RectTransform& rect, float width);

  int BulletsLeft() const { return normalBullets_ + goldenBullets_; }
  int GoldBulletsLeft() const { return goldenBullets_; }
  const std::vector<engine::Ref<UI_Bullet>>& Icons() const { return bulletsList_; }
  const BulletSprites& Sprites() const { return sprites_; }

 private:
  void CreateIcons(int count);

  std::vector<engine::Ref<UI_Bullet>> bulletsList_;
  BulletSprites sprites_;
  int startNormalBullets_ = 0;
  int currBullet_ = -1;
  int normalBullets_ = 0;
  int goldenBullets_ = 0;
};
