#pragma once

namespace engine {

class ComponentRegistry;

// The designer-facing description of every rendering component.
void RegisterRenderComponents(ComponentRegistry& registry);

// Routes animation events to the animated object's operations by name.
void InstallAnimationEventRouting();

}  // namespace engine
