/*
 * Declares the one call that registers the skin components with a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterOutfitsComponents(engine::ComponentRegistry& registry);
