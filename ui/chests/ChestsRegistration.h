/*
 * Declares the single call that registers the chest shop's types.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterChestComponents(engine::ComponentRegistry& registry);
