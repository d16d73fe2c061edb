#pragma once

namespace engine {

class ComponentRegistry;

// The designer-facing description of every interface component, so panels can be templates.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
