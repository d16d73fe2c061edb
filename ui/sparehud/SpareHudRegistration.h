/*
 * Declares the call that registers the spare HUD's components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterSpareHudComponents(engine::ComponentRegistry& registry);
