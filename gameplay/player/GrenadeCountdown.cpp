/*
 * Keeps a text label hovering over one grenade and showing its remaining whole seconds. Follow
 * binds the label to the grenade, and Tick then copies position and time from it until either
 * reference is empty.
 */
#include "gameplay/player/GrenadeCountdown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/player/GrenadeBehaviour.h"

void GrenadeCountdown::OnCreate() {
  engine::TextMesh* found = Object().GetComponentInChildren<engine::TextMesh>(true);
  text = found;
  if (found) found->sortingOrder = TEXT_SORTING_ORDER;
}

void GrenadeCountdown::Follow(GrenadeBehaviour& grenade) {
  grenadeTransform = &grenade.Object();
  grenadeController = &grenade;
  // Places and fills the label at once instead of waiting for the next tick.
  Tick();
}

void GrenadeCountdown::Tick() {
  const engine::GameObject* grenadeObject = grenadeTransform.Get();
  const GrenadeBehaviour* grenade = grenadeController.Get();
  if (!grenadeObject || !grenade) return;
  const engine::Vec3 at = grenadeObject->GetTransform().Position();
  GetTransform().SetPosition({at.XY() + offset, at.z});
  // Rounds up with a floor of 1: 2.1 seconds left shows 3, and 0 still shows 1.
  const int seconds = std::max(1, static_cast<int>(std::ceil(grenade->TimeLeftToExplode())));
  if (engine::TextMesh* shown = text.Get()) shown->text = std::to_string(seconds);
}
