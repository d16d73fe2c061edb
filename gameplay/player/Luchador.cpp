#include "gameplay/player/Luchador.h"

#include <cmath>

#include "core/GameActions.h"
#include "engine/scene/GameObject.h"

void Luchador::OnCreate() {
  input = GetComponent<IAimInput>();
  throwIndicator = GetComponent<IThrowIndicator>();
}

void Luchador::Tick() {
  const engine::Camera* camera = mainCamera.Get();
  if (!camera) return;
  // The camera's depth offset counts in the distance, unless the depth alone reaches the limit (a small
  // view on a wide screen), where that would put every position off screen.
  const engine::Vec3 eye = camera->GetTransform().Position(), at = GetTransform().Position();
  const float limit = 2.0f * camera->orthographicSize;
  const bool depthCounts = std::abs(at.z - eye.z) < limit;
  const float distance = depthCounts ? engine::Distance(eye, at) : engine::Distance(eye.XY(), at.XY());
  if (distance <= limit) return;
  if (GameActions::OnPlayerOutsideScreen.HasListeners()) GameActions::OnPlayerOutsideScreen.Invoke();
  Object().SetActive(false);
}
