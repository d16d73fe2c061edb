#pragma once

namespace engine {

class ComponentRegistry;

// The engine's own component types (physics, rendering, interface, audio). The game adds its list after.
void RegisterEngineComponents(ComponentRegistry& registry);

// Wires the registry into the scene layer: delayed calls by operation name, and scenes by name loaded
// from the templates data/Resources/Scenes/<name>.json. Physics takes its layers, collision pairs and
// gravity from the project table from then on.
void InstallDataLayer();

}  // namespace engine
