/*
 * Declares the registration call for the extra-money panel and its animation.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterExtraMoneyComponents(engine::ComponentRegistry& registry);
