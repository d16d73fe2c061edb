/*
 * Declares the one call that registers the options components with a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterOptionsComponents(engine::ComponentRegistry& registry);
