#pragma once

namespace engine {
class ComponentRegistry;
}

// The boot scene's and the loading canvas's component types, for scene and template data.
void RegisterLoadingComponents(engine::ComponentRegistry& registry);
