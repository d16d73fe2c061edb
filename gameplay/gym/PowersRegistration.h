/*
 * Declares the function that adds Powers to a component registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterPowersComponents(engine::ComponentRegistry& registry);
