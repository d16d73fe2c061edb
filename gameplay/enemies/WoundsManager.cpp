/*
 * Collects the wounds under this object once at creation and passes each switch on to all of them.
 * Wounds attached later are not in the list.
 */
#include "gameplay/enemies/WoundsManager.h"

#include "engine/scene/GameObject.h"
#include "gameplay/enemies/EnemyWound.h"

void WoundsManager::OnCreate() {
  wounds.clear();
  for (EnemyWound* wound : Object().GetComponentsInChildren<EnemyWound>()) wounds.emplace_back(wound);
}

void WoundsManager::EnableWounds(bool withParticles) {
  for (const auto& ref : wounds)
    if (EnemyWound* wound = ref.Get()) wound->EnableWound(withParticles);
}

void WoundsManager::DisableWounds() {
  for (const auto& ref : wounds)
    if (EnemyWound* wound = ref.Get()) wound->DisableWound();
}

void WoundsManager::SetReactionOnBullet(bool react) {
  for (const auto& ref : wounds)
    if (EnemyWound* wound = ref.Get()) wound->reactOnBullet = react;
}
