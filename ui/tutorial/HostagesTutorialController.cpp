/*
 * Scales the card from nothing to full size with one delayed tween, started on the first frame;
 * its handle turns steps into no-ops once the card is gone.
 */
#include "ui/tutorial/HostagesTutorialController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

void HostagesTutorialController::OnFirstFrame() {
  const engine::ObjectRef self(&Object());
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 0.0f, 1.0f,
          [self](float v) {
            if (engine::GameObject* panel = self.Get()) panel->GetTransform().SetLocalScale({v, v, v});
          },
          POP_TIME)
      .SetDelay(POP_DELAY)
      .SetEase(engine::EaseType::OutBack);
}
