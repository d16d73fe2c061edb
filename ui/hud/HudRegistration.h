#pragma once

namespace engine {
class ComponentRegistry;
}

// The level HUD's component types and the records its templates hold.
void RegisterHudComponents(engine::ComponentRegistry& registry);
