/*
 * Holds one requested scene change by name until the frame loop calls ProcessPending. LoadScene
 * just records the name, while LoadSceneNow empties the scene, runs the loader and then notifies
 * systems and listeners. All state sits in the current EngineContext's table.
 */
#include "engine/scene/SceneManager.h"

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct State {
  SceneManager::Loader loader;
  std::string activeName;
  Signal<const std::string&> changed;
  std::optional<std::string> pending;
};

State& S() {
  return EngineContext::Current().Table<State>();
}

}  // namespace

std::optional<std::string>& SceneManager::Pending() {
  return S().pending;
}

void SceneManager::SetLoader(Loader loader) {
  S().loader = std::move(loader);
}

void SceneManager::LoadScene(const std::string& name) {
  if (Pending()) {
    Log::Warning("scene change to \"" + name + "\" ignored: \"" + *Pending() + "\" is already pending");
    return;
  }
  Pending() = name;
}

bool SceneManager::LoadSceneNow(Scene& scene, const std::string& name) {
  scene.UnloadSceneObjects();
  // With no loader set, this counts as a failed load.
  bool loaded = S().loader && S().loader(scene, name);
  if (!loaded) Log::Error("scene \"" + name + "\" could not be loaded");
  S().activeName = name;
  Time::MarkSceneLoaded();
  scene.ForEachSystem([](SceneSystem& s) { s.OnSceneLoaded(); });
  S().changed.Raise(name);
  return loaded;
}

const std::string& SceneManager::ActiveSceneName() {
  return S().activeName;
}

Signal<const std::string&>& SceneManager::ActiveSceneChanged() {
  return S().changed;
}

void SceneManager::ProcessPending(Scene& scene) {
  if (!Pending()) return;
  // The slot is emptied before loading, so a LoadScene made by the loader or a listener is queued
  // instead of ignored.
  std::string name = std::move(*Pending());
  Pending().reset();
  LoadSceneNow(scene, name);
}

}  // namespace engine
