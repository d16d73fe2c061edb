/*
 * Declares the call that registers the rock boss's components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterBossesComponents(engine::ComponentRegistry& registry);
