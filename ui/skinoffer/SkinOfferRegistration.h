/*
 * Declares the call that registers the skin offer panel's component.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterSkinOfferComponents(engine::ComponentRegistry& registry);
