#pragma once

namespace engine {
class ComponentRegistry;
}

// Every component type the game's data may name: the engine's, then each game folder's list. The one
// place a new folder's list joins, so the game, its scene tests and the template fuzzer see the same set.
void RegisterGameComponents(engine::ComponentRegistry& registry);
