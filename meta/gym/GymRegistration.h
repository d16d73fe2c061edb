/*
 * Declares the entry point that registers the gym's settings records.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterGymComponents(engine::ComponentRegistry& registry);
