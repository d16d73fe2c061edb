/*
 * Declares the registration call for the discount types and components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterDiscountComponents(engine::ComponentRegistry& registry);
