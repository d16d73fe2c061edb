#pragma once

namespace engine {
class ComponentRegistry;
}

// The character-body and enemy component types under the names templates use, with their designer
// fields and the operations bound events may call.
void RegisterEnemiesComponents(engine::ComponentRegistry& registry);
