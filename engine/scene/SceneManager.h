#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Signal.h"

namespace engine {

class Scene;

// Scenes by name. A load replaces every object not kept, at the end of the frame it was asked in.
class SceneManager {
 public:
  // Builds the named scene's objects into the scene; false when there is no such scene.
  using Loader = std::function<bool(Scene&, const std::string&)>;
  static void SetLoader(Loader loader);

  // Asks for a scene change at the end of this frame; a second ask in the same frame is ignored.
  static void LoadScene(const std::string& name);
  // Loads at once (start-up and tests).
  static bool LoadSceneNow(Scene& scene, const std::string& name);
  static const std::string& ActiveSceneName();
  static Signal<const std::string&>& ActiveSceneChanged();

  // Frame loop: runs the pending change, if any.
  static void ProcessPending(Scene& scene);

 private:
  static std::optional<std::string>& Pending();
};

}  // namespace engine
