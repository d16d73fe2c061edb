/*
 * Declares the call that adds the achievement components to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterAchievementTrackersComponents(engine::ComponentRegistry& registry);
