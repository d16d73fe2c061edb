/*
 * Declares the single call that registers the intro components by name.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterIntroComponents(engine::ComponentRegistry& registry);
