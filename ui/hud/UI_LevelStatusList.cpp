/*
 * Builds a row of stage dots and lights them by index. Dots are cloned in between the template's
 * two, then levelStatusList_ is gathered again from the children. Lighting goes through that list,
 * so a dot added or removed later needs another RefreshStatusList before indices are right.
 */
#include "ui/hud/UI_LevelStatusList.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

// The template's own dots are known from the start, so a row that cannot be initialised still lights them.
void UI_LevelStatusList::OnCreate() {
  RefreshStatusList();
}

void UI_LevelStatusList::OnFirstFrame() {
  RefreshStatusList();
}

void UI_LevelStatusList::Initialize(int levelsCount) {
  if (levelsCount < MINIMUM_LEVELS_COUNT) {
    engine::Log::Error("Cannot Initialize LevelStatusList with provided levelsCount: " +
                       std::to_string(levelsCount));
    return;
  }
  initializedLevelsCount_ = levelsCount;
  // The template already supplies two dots, so five levels give 5 - 2 = 3 clones.
  InstantiateElements(levelsCount - MINIMUM_LEVELS_COUNT);
  RefreshStatusList();
}

void UI_LevelStatusList::InstantiateElements(int count) {
  const engine::Template* prefab = LevelStatusPrefab.Get();
  if (!prefab) return;
  for (int i = 0; i < count; ++i)
    // Right after the first dot, so the template's two stay at the ends.
    if (engine::GameObject* made = engine::Instantiate(*prefab, &Object())) made->SetSiblingIndex(1);
}

void UI_LevelStatusList::RefreshStatusList() {
  levelStatusList_.clear();
  // Dots already being destroyed are left out, so they do not take up an index.
  for (UI_LevelStatus* dot : Object().GetComponentsInChildren<UI_LevelStatus>(true))
    if (!dot->Object().IsDestroying()) levelStatusList_.emplace_back(dot);
}

void UI_LevelStatusList::SetLevelAsActive(int index) {
  if (index < 0 || index + 1 > static_cast<int>(levelStatusList_.size())) return;
  if (UI_LevelStatus* current = Dot(index)) current->SetActive();
  // Index 2 lights the completed image on dots 0, 1 and 2. Nothing is hidden here, so a lower
  // index later leaves them lit.
  for (int i = 0; i <= index; ++i)
    if (UI_LevelStatus* done = Dot(i)) done->SetCompleted();
}

UI_LevelStatus* UI_LevelStatusList::Dot(int index) const {
  if (index < 0 || index >= static_cast<int>(levelStatusList_.size())) return nullptr;
  return levelStatusList_[static_cast<std::size_t>(index)].Get();
}
