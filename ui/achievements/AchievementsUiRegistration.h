/*
 * Declares the single call that registers the achievements components with a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterAchievementsUiComponents(engine::ComponentRegistry& registry);
