#pragma once

namespace engine {
class ComponentRegistry;
}

// The analytics fronts that the boot scene holds.
void RegisterAnalyticsComponents(engine::ComponentRegistry& registry);
