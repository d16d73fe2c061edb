#include "app/Game.h"

#include "engine/scene/Scene.h"

namespace Game {

bool Start(engine::Scene& /*scene*/, const engine::LaunchOptions& /*options*/) {
  return true;
}

void Stop() {}

bool QuitRequested() {
  return false;
}

}  // namespace Game
