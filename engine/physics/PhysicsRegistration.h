#pragma once

namespace engine {

class ComponentRegistry;

// The designer-facing description of every physics component: bodies, colliders, joints, effectors.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
