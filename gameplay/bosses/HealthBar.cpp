/*
 * Sets the front bar's width as a share of the back bar's and can hide the whole bar.
 */
#include "gameplay/bosses/HealthBar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void HealthBar::UpdateBar(float percent) {
  engine::GameObject* front = frontBar.Get();
  const engine::GameObject* back = backBar.Get();
  if (!front || !back) return;
  engine::Vec3 scale = front->GetTransform().LocalScale();
  // The value is a fraction, not 0 to 100: 0.25 of a back width of 2 gives 0.5.
  scale.x = back->GetTransform().LocalScale().x * percent;
  front->GetTransform().SetLocalScale(scale);
}

void HealthBar::Hide() {
  Object().SetActive(false);
}
