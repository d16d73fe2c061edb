/*
 * Declares the developer tools' registration call, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterDevtoolsComponents(engine::ComponentRegistry& registry);
