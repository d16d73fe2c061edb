#include "engine/Engine.h"

#include <string>

#include <SDL.h>

#include "engine/audio/AudioRegistration.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Project.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderRegistration.h"
#include "engine/scene/Component.h"
#include "engine/scene/InvokeScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/UiRegistration.h"

namespace engine {

namespace {

// The project table is the one table of layers; physics reads it through this.
class ProjectLayerSource : public ILayerSource {
 public:
  std::uint64_t Version() const override { return Project::CollisionMatrixVersion(); }
  std::string LayerName(int layer) const override { return Project::LayerName(layer); }
  bool Collides(int a, int b) const override { return Project::Collides(a, b); }
  void SetCollides(int a, int b, bool collides) override { Project::SetCollides(a, b, collides); }
  Vec2 Gravity() const override { return Project::Gravity(); }
};

}  // namespace

void RegisterEngineComponents(ComponentRegistry& registry) {
  // One explicit list, in one place: a static library would drop self-registering statics.
  RegisterPhysicsComponents(registry);
  RegisterRenderComponents(registry);
  RegisterUiComponents(registry);
  RegisterAudioComponents(registry);
}

void InstallDataLayer() {
  PhysicsLayers::Global().SetSource(std::make_unique<ProjectLayerSource>());
  InstallAnimationEventRouting();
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

Window::Hooks WindowHooks() {
  Window::Hooks hooks;
  hooks.openTarget = [](bool headless, int width, int height, const char* title) {
    return Graphics::Init(headless, width, height, title);
  };
  hooks.closeTarget = [] { Graphics::Shutdown(); };
  hooks.present = [] { Graphics::Present(); };
  hooks.resized = [] { Graphics::OnResized(); };
  hooks.focus = [](bool focused) {
    Scene* scene = Scene::Current();
    if (!scene) return;
    scene->BroadcastFocus(focused);
    scene->BroadcastAppPause(!focused);
  };
  hooks.event = [](const SDL_Event& e) {
    Input::HandleSdlEvent(e, Graphics::Viewport());
    Overlay::HandleSdlEvent(e);
  };
  return hooks;
}

}  // namespace engine
