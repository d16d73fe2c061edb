#pragma once

namespace engine {
class ComponentRegistry;
}

// The props' component types under the names templates use, with their designer fields and the
// operations bound events may call.
void RegisterPropsComponents(engine::ComponentRegistry& registry);
