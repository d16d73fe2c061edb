/*
 * Declares the call that registers the house-ad components with a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterHouseAdsUiComponents(engine::ComponentRegistry& registry);
