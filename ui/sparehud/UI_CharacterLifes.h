#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
}

class UI_Heart;

// A row of hearts, one per life; lives are used from the end of the row.
class UI_CharacterLifes : public engine::Component {
 public:
  engine::AssetRef<engine::Template> lifePrefab;
  engine::Ref<engine::RectTransform> lifesListTransform;
  std::vector<engine::Ref<UI_Heart>> lifes;

  int LifesLeft() const;

  void SetHeartsCount(int count);
  void UseHeart();
  void ClearHearts();
};
