#pragma once

#include "engine/data/Event.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/Math.h"

namespace engine {
class Collider2D;
}

// Bindable event kinds the props and the characters raise from code and bind in templates.
using EventVector2 = engine::Event<engine::Vec2>;
// The enemy's bullet zone raises it with the entering bullet's collider.
using EventCollider2D = engine::Event<engine::Collider2D&>;
using Collision2DEvent = engine::Event<const engine::Contact2D&>;
