/*
 * Declares the call that adds the bonus types to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterBonusComponents(engine::ComponentRegistry& registry);
