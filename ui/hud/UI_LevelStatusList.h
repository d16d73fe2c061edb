#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/hud/UI_LevelStatus.h"

// The stage dots of the current world: the template holds the first and the last, the rest are made
// between them.
class UI_LevelStatusList : public engine::Component {
 public:
  static constexpr int MINIMUM_LEVELS_COUNT = 2;

  engine::AssetRef<engine::Template> LevelStatusPrefab;

  void OnCreate() override;
  void OnFirstFrame() override;
  virtual void SetLevelAsActive(int index);

  void Initialize(int levelsCount);
  void RefreshStatusList();
  void InstantiateElements(int count);

  const std::vector<engine::Ref<UI_LevelStatus>>& LevelStatusList() const { return levelStatusList_; }
  int InitializedLevelsCount() const { return initializedLevelsCount_; }

 protected:
  UI_LevelStatus* Dot(int index) const;

  std::vector<engine::Ref<UI_LevelStatus>> levelStatusList_;
  int initializedLevelsCount_ = 0;
};
