/*
 * Dresses an ammunition icon and shows or hides its picture by switching that image's object on
 * and off. The object's active flag is the only record of whether the shot is spent.
 */
#include "ui/hud/UI_Bullet.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace {

void Dress(engine::Image* image, std::shared_ptr<engine::UiSprite> sprite) {
  if (!image) return;
  image->sprite = std::move(sprite);
  // Follows the assignment because the size comes from the new sprite.
  image->SetNativeSize();
}

void ShowPicture(engine::Image* image, bool shown) {
  if (image) image->Object().SetActive(shown);
}

}  // namespace

void UI_Bullet::SetSprites(std::shared_ptr<engine::UiSprite> shadowSprite,
                           std::shared_ptr<engine::UiSprite> bulletSprite) {
  Dress(shadowImage.Get(), std::move(shadowSprite));
  Dress(bulletImage.Get(), std::move(bulletSprite));
}

void UI_Bullet::UseBullet() {
  ShowPicture(bulletImage.Get(), false);
}

void UI_Bullet::RestoreBullet() {
  ShowPicture(bulletImage.Get(), true);
}

bool UI_Bullet::IsSpent() const {
  const engine::Image* image = bulletImage.Get();
  // An icon without a picture counts as spent.
  return !image || !image->Object().ActiveSelf();
}
