#pragma once

namespace engine {
class ComponentRegistry;
}

// The player character's components, by the names templates use.
void RegisterPlayerComponents(engine::ComponentRegistry& registry);
