/*
 * Declares the call that registers the tutorial's components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterTutorialComponents(engine::ComponentRegistry& registry);
