/*
 * Reloads the active scene by name, either on the R key or through a direct call to ReloadScene.
 */
#include "services/devtools/RestartScene.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

namespace {
constexpr engine::Input::KeyCode KEY_R = 'r';
}

void RestartScene::Tick() {
  if (engine::Input::KeyPressed(KEY_R)) ReloadScene();
}

void RestartScene::ReloadScene() {
  engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}
