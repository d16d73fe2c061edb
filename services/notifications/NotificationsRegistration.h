/*
 * Declares the call that makes the notification types known to the registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterNotificationsComponents(engine::ComponentRegistry& registry);
