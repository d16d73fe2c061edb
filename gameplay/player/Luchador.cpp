#include "gameplay/player/Luchador.h"

#include "core/GameActions.h"
#include "engine/scene/GameObject.h"

void Luchador::OnCreate() {
  input = GetComponent<IAimInput>();
  throwIndicator = GetComponent<IThrowIndicator>();
}

void Luchador::Tick() {
  const engine::Camera* camera = mainCamera.Get();
  if (!camera) return;
  // The camera's depth offset counts in the distance.
  const float distance = engine::Distance(camera->GetTransform().Position(), GetTransform().Position());
  if (distance <= 2.0f * camera->orthographicSize) return;
  if (GameActions::OnPlayerOutsideScreen.HasListeners()) GameActions::OnPlayerOutsideScreen.Invoke();
  Object().SetActive(false);
}
