/*
 * Declares the call that registers the shop's components with a component registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterShopComponents(engine::ComponentRegistry& registry);
