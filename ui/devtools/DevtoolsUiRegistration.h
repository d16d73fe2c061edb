/*
 * Declares the registration call, needing only a forward declaration of the registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterDevtoolsUiComponents(engine::ComponentRegistry& registry);
