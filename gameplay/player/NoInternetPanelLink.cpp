/*
 * Finds the first scene component that is an instance of the registered panel type, keeps a
 * reference to it, and later calls its show operation by name.
 */
#include "gameplay/player/NoInternetPanelLink.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Scene.h"

void NoInternetPanelLink::Find(const engine::Scene& scene) {
  // Cleared first, so a failed search does not leave the previous panel behind.
  panel.Reset();
  const engine::TypeDescription* type = engine::ComponentRegistry::Instance().Find(PANEL_TYPE);
  if (!type || !type->isInstance) return;
  for (engine::Component* component : scene.FindObjectsOfType<engine::Component>())
    if (type->isInstance(*component)) {
      panel = engine::Ref<engine::Component>(component);
      return;
    }
}

bool NoInternetPanelLink::Show() {
  engine::Component* found = panel.Get();
  if (!found) return false;
  return engine::ComponentRegistry::Instance().Call(*found, SHOW_OPERATION) ==
         engine::ComponentRegistry::CallResult::Called;
}
