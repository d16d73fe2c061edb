/*
 * Declares one function that takes the engine's component registry by reference.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterDevtoolsGameComponents(engine::ComponentRegistry& registry);
