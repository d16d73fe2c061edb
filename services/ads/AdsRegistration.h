#pragma once

namespace engine {
class ComponentRegistry;
}

// The advertising front's and its adapter's component types, for scene data.
void RegisterAdsComponents(engine::ComponentRegistry& registry);
