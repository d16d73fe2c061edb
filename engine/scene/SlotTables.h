#pragma once

#include "engine/scene/Handle.h"

// Engine-internal: the scene registers and frees the slots behind handles.
namespace engine::detail {
SlotKey RegisterObject(GameObject* object);
void UnregisterObject(SlotKey key);
SlotKey RegisterComponent(Component* component);
void UnregisterComponent(SlotKey key);
}  // namespace engine::detail
