/*
 * Stateless helpers: most compute from their arguments or ask the engine's input and layer tables,
 * and the alpha setter alone changes what it is given.
 */
#include "core/EngineExtensions.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/Graphic.h"

bool EngineExtensions::IsPointerOverUIObject() {
  return engine::Input::IsPointerOverUi();
}

engine::Vec2 EngineExtensions::ClampMagnitude(engine::Vec2 vector, engine::Vec2 minMax) {
  const float length = vector.Length();
  if (length >= minMax.x && length <= minMax.y) return vector;
  // With limits 1 and 2, (3, 4) has length 5 and comes back as (1.2, 1.6).
  return vector.Normalized() * (length < minMax.x ? minMax.x : minMax.y);
}

std::uint32_t EngineExtensions::GetCollisionMaskOf(const engine::GameObject& object) {
  return engine::PhysicsLayers::Global().CollisionMask(object.Layer());
}

float Vector2Extension::GetRotation(engine::Vec2 vector) {
  // Radians to degrees, from -180 to 180; (0, 1) gives about 90.
  return std::atan2(vector.y, vector.x) * 57.29578f;
}

void DrawableExtension::SetAlpha(engine::Graphic& graphic, float alpha) {
  graphic.color.a = alpha;
}

engine::GameObject* TransformDeepChildExtension::FindDeepChild(const engine::GameObject* aParent,
                                                               std::string_view aName) {
  if (!aParent) return nullptr;
  for (engine::GameObject* child : aParent->Children())
    if (child->Name() == aName) return child;
  // Descends only after the whole direct level has failed, so the first child's grandchildren
  // cannot hide a later direct match.
  for (engine::GameObject* child : aParent->Children())
    if (engine::GameObject* found = FindDeepChild(child, aName)) return found;
  return nullptr;
}
