/*
 * Keeps the counts of golden and normal shots and a row of icons that stands for them. The counts
 * are the truth and the icons follow: a long row is capped, so there can be more shots than icons.
 * currBullet_ is the index of the last icon still showing, or -1 when none is.
 */
#include "ui/hud/UI_BulletsList.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void UI_BulletsList::InitializeBulletSprites(int allBullets, int goldenBullets,
                                             const BulletSprites& sprites) {
  // allBullets includes the golden ones: 12 with 2 golden leaves 10 normal.
  normalBullets_ = startNormalBullets_ = allBullets - goldenBullets;
  goldenBullets_ = goldenBullets;
  sprites_ = sprites;
  if (!bulletsList_.empty()) ClearBullets();
  // Only normal shots are capped. With a cap of nine, 2 golden and 10 normal shots give 11 icons,
  // so the first shot hides none.
  CreateIcons(goldenBullets_ + std::min(MAX_BULLETS_ICONS, normalBullets_));
  currBullet_ = static_cast<int>(bulletsList_.size()) - 1;
  if (engine::HorizontalLayoutGroup* layout = layoutGroup.Get()) startingSpacing = layout->spacing;
  UpdateSpacing();
}

void UI_BulletsList::CreateIcons(int count) {
  const engine::Template* prefab = bulletPrefab.Get();
  engine::RectTransform* parent = bulletsListTransform.Get();
  // With no icons made, shots are still counted but nothing is hidden.
  if (!prefab || !parent) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* made = engine::Instantiate(*prefab, &parent->Object());
    UI_Bullet* icon = made ? made->GetComponent<UI_Bullet>() : nullptr;
    if (!icon) continue;
    // Golden and normal bullets share the icon.
    icon->SetSprites(sprites_.shadowBulletSprite, sprites_.normalBulletSprite);
    bulletsList_.emplace_back(icon);
  }
}

void UI_BulletsList::ClearBullets() {
  for (const engine::Ref<UI_Bullet>& icon : bulletsList_)
    if (UI_Bullet* alive = icon.Get()) GetScene().Destroy(&alive->Object());
  bulletsList_.clear();
}

void UI_BulletsList::UpdateSpacing() {
  engine::HorizontalLayoutGroup* layout = layoutGroup.Get();
  if (!layout) return;
  // Starting from the stored spacing keeps repeated calls from adding up. With unmodifiedNumber at
  // 5 and 8 shots left, three times spacingPerExceed is added.
  layout->spacing = startingSpacing;
  const int exceed = BulletsLeft() - unmodifiedNumber;
  if (exceed > 0) layout->spacing += spacingPerExceed * static_cast<float>(exceed);
}

void UI_BulletsList::UseBullet() {
  // Golden shots are spent first, and neither count drops below zero.
  if (goldenBullets_ > 0) {
    --goldenBullets_;
  } else if (normalBullets_ > 0) {
    --normalBullets_;
  }
  // Icons hide only once fewer shots are left than icons show, so a row capped at nine icons waits for
  // the count to come down to it; a row of more golden icons hides one per shot.
  if (currBullet_ < 0 || BulletsLeft() > currBullet_) return;
  if (UI_Bullet* icon = bulletsList_[static_cast<std::size_t>(currBullet_)].Get()) icon->UseBullet();
  --currBullet_;
}

void UI_BulletsList::MaxNormalBullets() {
  // Golden shots are not refilled here.
  normalBullets_ = startNormalBullets_;
  for (const engine::Ref<UI_Bullet>& icon : bulletsList_)
    if (UI_Bullet* alive = icon.Get()) alive->RestoreBullet();
  currBullet_ = static_cast<int>(bulletsList_.size()) - 1;
}

void UI_BulletsList::SetRectTransformWidth(engine::RectTransform& rect, float width) {
  rect.SetWidth(width);
}
