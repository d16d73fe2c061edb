/*
 * Declares the one call that registers the game room's types.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterRoomComponents(engine::ComponentRegistry& registry);
