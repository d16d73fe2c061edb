/*
 * Declares the house-ads registration call; a forward-declared registry is enough for a reference.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterHouseAdsComponents(engine::ComponentRegistry& registry);
