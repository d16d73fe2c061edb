#pragma once

namespace engine {
class ComponentRegistry;
}

// The end-of-level panels: win, lose, new levels soon, and their widgets.
void RegisterEndPanelComponents(engine::ComponentRegistry& registry);
