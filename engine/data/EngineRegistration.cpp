#include "engine/data/EngineRegistration.h"

#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& /*registry*/) {
  // One line per engine component type, in one place: a static library would drop self-registering
  // statics. Each engine folder adds its types here.
}

void InstallDataLayer() {
  InvokeScheduler::SetOperationCaller([](Component& component, std::string_view operation) {
    return ComponentRegistry::Instance().Call(component, operation) !=
           ComponentRegistry::CallResult::NoOperation;
  });
  // Scenes sit with the other resources so their nested templates and assets use the same paths.
  SceneManager::SetLoader([](Scene& scene, const std::string& name) {
    // The old scene's objects are gone by now: what no reference holds goes with them.
    Resources::UnloadUnused();
    auto t = Resources::LoadTemplate("Scenes/" + name);
    return t && InstantiateScene(scene, *t);
  });
}

}  // namespace engine
