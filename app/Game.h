#pragma once

#include "engine/platform/LaunchOptions.h"

namespace engine {
class Scene;
}

// The game's composition root: registers every component type and starts the boot.
namespace Game {
bool Start(engine::Scene& scene, const engine::LaunchOptions& options);
void Stop();
bool QuitRequested();
}  // namespace Game
