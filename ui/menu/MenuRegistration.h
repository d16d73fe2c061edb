/*
 * Declares the entry point that registers the menu's components by name.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterMenuComponents(engine::ComponentRegistry& registry);
