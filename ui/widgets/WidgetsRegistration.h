#pragma once

namespace engine {
class ComponentRegistry;
}

// The small animation pieces and event relays, and the tween record their owners hold.
void RegisterWidgetsComponents(engine::ComponentRegistry& registry);
