#pragma once

namespace engine {
class ComponentRegistry;
}

// The screens', panels' and HUD's component types under the names templates use, with their designer
// fields and the operations bound events may call. One helper per folder of ui/.
void RegisterUiComponents(engine::ComponentRegistry& registry);
