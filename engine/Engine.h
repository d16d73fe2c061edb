#pragma once

#include "engine/platform/Window.h"

namespace engine {

class ComponentRegistry;

// The engine's own component types (physics, rendering, interface, audio). The game adds its list after.
void RegisterEngineComponents(ComponentRegistry& registry);

// Wires the registry into the scene layer: delayed calls by operation name, and scenes by name loaded
// from the templates data/Resources/Scenes/<name>.json. Physics takes its layers, collision pairs and
// gravity from the project table from then on.
void InstallDataLayer();

// The window drives the renderer's output, input, and the current scene's focus and pause notices:
// losing focus pauses the app, regaining it resumes.
Window::Hooks WindowHooks();

}  // namespace engine
