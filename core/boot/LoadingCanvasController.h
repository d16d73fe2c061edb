#pragma once

#include <string>

#include "core/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Signal.h"

namespace engine {
class AudioSource;
class Canvas;
}  // namespace engine

// The cover over every scene change: it shows itself at once, loads the next scene 0.1 s later and
// hides when the new scene is active. One canvas lives for the run: the boot scene's, or one made from
// its template at the first change.
class LoadingCanvasController : public engine::Component {
 public:
  static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/LoadingCanvas";
  static constexpr float COVER_SECONDS = 0.1f;
  static constexpr int SORTING_ORDER = 1000;

  // Raised just before a scene is loaded through the canvas, with its name.
  static inline const Observable::ClassWideEvent<const std::string&> OnSceneChange;

  std::string sceneName;
  engine::Ref<engine::Canvas> canvas;
  engine::ObjectRef characterRenderer;
  engine::Ref<engine::AudioSource> splashscreenSound;

  // The one way the game changes scenes.
  static void LoadScene(const std::string& sceneName);

  void OnCreate() override;
  engine::Routine LoadSceneRoutine();
  bool IsLoading() const { return IsRoutineRunning(loading); }

 private:
  void BuildLook();
  void Cover(const std::string& name);
  void OnActiveSceneChanged();
  void ShowCharacter(bool visible);

  engine::ScopedConnection sceneChanged;
  engine::RoutineHandle loading;
  bool covering = false;
};
