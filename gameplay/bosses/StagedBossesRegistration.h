/*
 * Declares the call that registers the staged bosses' components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterStagedBossesComponents(engine::ComponentRegistry& registry);
