#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

// The level picker's components: the panel, its world sections, level slots and tiles.
void RegisterLevelsComponents(engine::ComponentRegistry& registry);
