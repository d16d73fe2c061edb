/*
 * Declares the single entry point for registering the skin types.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterSkinsComponents(engine::ComponentRegistry& registry);
