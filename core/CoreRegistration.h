#pragma once

namespace engine {
class ComponentRegistry;
}

// The core's component types under the names templates use, with their designer fields and the
// operations bound events may call. Called at start after the engine's own list.
void RegisterCoreComponents(engine::ComponentRegistry& registry);
