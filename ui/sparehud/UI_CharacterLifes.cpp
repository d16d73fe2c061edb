/*
 * Builds the row of hearts from a prefab and keeps handles to them in lifes, which the counting,
 * using and clearing all walk. A used heart stays in that list until ClearHearts, so LifesLeft
 * counts the unused ones instead of taking the list's size.
 */
#include "ui/sparehud/UI_CharacterLifes.h"

#include "engine/data/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "ui/sparehud/UI_Heart.h"

int UI_CharacterLifes::LifesLeft() const {
  int left = 0;
  for (const engine::Ref<UI_Heart>& heart : lifes)
    if (const UI_Heart* h = heart.Get(); h && !h->IsUsed()) ++left;
  return left;
}

void UI_CharacterLifes::SetHeartsCount(int count) {
  // The old hearts go first, so a second call replaces the row instead of lengthening it.
  if (!lifes.empty()) ClearHearts();
  const engine::Template* prefab = lifePrefab.Load();
  engine::RectTransform* list = lifesListTransform.Get();
  if (!prefab || !list) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* heart = engine::Instantiate(*prefab, &list->Object());
    if (UI_Heart* life = heart ? heart->GetComponent<UI_Heart>() : nullptr) lifes.emplace_back(life);
  }
}

void UI_CharacterLifes::UseHeart() {
  // With three hearts and the last one used, the second goes next; with none left, nothing
  // happens.
  for (auto it = lifes.rbegin(); it != lifes.rend(); ++it) {
    UI_Heart* heart = it->Get();
    if (heart && !heart->IsUsed()) {
      heart->UseHeart();
      return;
    }
  }
}

void UI_CharacterLifes::ClearHearts() {
  for (const engine::Ref<UI_Heart>& heart : lifes)
    if (UI_Heart* h = heart.Get()) GetScene().Destroy(&h->Object());
  lifes.clear();
}
