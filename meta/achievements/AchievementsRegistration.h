/*
 * Declares the registration entry point; the registry is only forward-declared because a reference
 * needs no full type.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterAchievementsComponents(engine::ComponentRegistry& registry);
