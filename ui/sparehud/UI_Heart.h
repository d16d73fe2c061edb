#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

// One life of the row; a used heart goes dark for good.
class UI_Heart : public engine::Component {
 public:
  engine::Ref<engine::Image> heartImage;

  bool IsUsed() const { return _isUsed; }
  void UseHeart();

 private:
  bool _isUsed = false;
};
