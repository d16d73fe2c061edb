#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

// The mode carousel's components, for the menu scene.
void RegisterModesComponents(engine::ComponentRegistry& registry);
