#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSprite.h"

// One ammunition icon: the slot stays, the picture goes when the shot is spent.
class UI_Bullet : public engine::Component {
 public:
  engine::Ref<engine::Image> shadowImage;
  engine::Ref<engine::Image> bulletImage;

  void SetSprites(std::shared_ptr<engine::UiSprite> shadowSprite,
                  std::shared_ptr<engine::UiSprite> bulletSprite);
  void UseBullet();
  void RestoreBullet();
  bool IsSpent() const;
};
