/*
 * Declares the one call that registers the gym UI components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterGymUiComponents(engine::ComponentRegistry& registry);
