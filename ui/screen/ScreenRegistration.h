/*
 * Declares the call that registers the screen-layout components with a component registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterScreenLayoutComponents(engine::ComponentRegistry& registry);
