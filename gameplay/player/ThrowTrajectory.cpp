/*
 * Draws a throw's arc with a fixed set of dots. OnCreate makes the parent object and the dots
 * once, and Show then only moves them and activates the parent, while Hide deactivates it. Each
 * dot stands for one further time step of the flight, so its index fixes both its size and its
 * moment on the arc.
 */
#include "gameplay/player/ThrowTrajectory.h"

#include <cmath>
#include <limits>

#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

int ThrowTrajectory::PointCount() const {
  // Written as a negated comparison so that a NaN step is refused along with zero and negative
  // ones.
  if (!(trajectorySimulationDelta > 0.0f) || !std::isfinite(trajectorySimulationTime)) return 0;
  // The defaults give 1.0 / 0.05 = 20 dots; a time of 1.1 with a step of 0.5 gives 2, as the part
  // step is dropped.
  const float count = std::floor(trajectorySimulationTime / trajectorySimulationDelta);
  if (!(count >= 1.0f)) return 0;
  // A count too large for an int yields no dots, since converting it would be undefined.
  return count < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(count) : 0;
}

void ThrowTrajectory::OnCreate() {
  // At the top level, so the dots stay where the arc is while the character moves.
  engine::GameObject* parent = GetScene().CreateObject(POINTS_PARENT_NAME);
  // Must be set before MakePoints, which puts the dots under this parent.
  trajectoryPointsParentObject = parent->Handle();
  MakePoints();
  Hide();
}

void ThrowTrajectory::MakePoints() {
  const int count = PointCount();
  if (count == 0) return;
  const engine::Template* dot = trajectoryPointPrefab.Get();
  if (!dot) {
    engine::Log::Error("ThrowTrajectory on \"" + Object().Name() + "\" has no trajectoryPointPrefab");
    return;
  }
  engine::GameObject* parent = trajectoryPointsParentObject.Get();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* point = engine::Instantiate(*dot, parent);
    if (!point) return;
    // With 20 dots from 0.6 to 0.4, dot 0 gets 0.6, dot 10 gets 0.5 and dot 19 gets 0.41: the
    // divisor is the count, so the last scale is not quite reached.
    const float scale = firstPointScale - (static_cast<float>(i) / static_cast<float>(count)) *
                                              (firstPointScale - lastPointScale);
    point->GetTransform().SetLocalScale({scale, scale, scale});
    points.push_back(point->Handle());
  }
}

void ThrowTrajectory::Show(engine::Vec3 originForce, engine::Vec3 throwDirection, float force, float mass,
                           float gravity) {
  if (!Enabled()) return;
  // The speed is divided by the mass, so zero, negative, NaN and infinite masses are turned away
  // before the parent is activated.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    engine::Log::Error("ThrowTrajectory on \"" + Object().Name() + "\" was shown a throw of mass " +
                       std::to_string(mass));
    return;
  }
  if (engine::GameObject* parent = trajectoryPointsParentObject.Get()) parent->SetActive(true);

  const engine::Vec2 throwVector = throwDirection.XY() * force;
  const float angle = std::atan2(throwVector.y, throwVector.x);
  // What a continuous force acting for one physics step gives a body of this mass.
  const float speed = throwVector.Length() * engine::Time::FIXED_DELTA / mass;
  // Only the vertical part of the world's gravity bends the arc.
  const float g = engine::PhysicsWorld::Of(GetScene()).Gravity().y * gravity;
  float t = 0.0f;
  for (const engine::ObjectRef& ref : points) {
    // Advanced before the missing-dot check, so a lost dot leaves a gap instead of shifting the
    // rest. The first dot lies one step into the flight, not at the origin.
    t += trajectorySimulationDelta;
    engine::GameObject* point = ref.Get();
    if (!point) continue;
    // For a level throw at speed 10 with g = -10, the second dot at t = 0.1 is 1 unit across and
    // 0.05 down.
    const float x = originForce.x + std::cos(angle) * speed * t;
    const float y = originForce.y + std::sin(angle) * speed * t + 0.5f * g * t * t;
    point->GetTransform().SetPosition({x, y, 0.0f});
  }
}

void ThrowTrajectory::Hide() {
  if (engine::GameObject* parent = trajectoryPointsParentObject.Get()) parent->SetActive(false);
}

// Tests the dots where Show last put them, without asking whether they are shown.
bool ThrowTrajectory::IsOverlapping(engine::Vec3 point) const {
  for (const engine::ObjectRef& ref : points)
    if (const engine::GameObject* dot = ref.Get())
      if (engine::Distance(dot->GetTransform().Position(), point) <= MAX_OVERLAPPING_DISTANCE) return true;
  return false;
}
