/*
 * Plans steered missile shots with Dijkstra's search over free grid points and turns the cheapest
 * path into stick legs. PlannedCourses reads the muzzle, the missile's speed and the enemies from
 * the scene, then runs Course once per clearance and collects the ways found. The scene is only
 * queried here, so a course fits the positions that bodies have at the time of the call.
 */
#include "MissileCourses.h"

#include <optional>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/player/ProjectileShooter.h"

namespace solver {

namespace {

// The shortest way on a grid of turning points from the muzzle to an enemy with `clearance` of every
// wall, each turn costing a little, as stick legs at the missile's speed.
std::optional<Shot> Course(engine::Scene& scene, Vec2 start, const std::vector<Vec2>& targets,
                           float clearance, float speed) {
  const engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(scene);
  const engine::QueryFilter walls(engine::LayerBit(0), false);
  std::vector<Vec2> nodes{start};
  const std::size_t firstTarget = nodes.size();
  nodes.insert(nodes.end(), targets.begin(), targets.end());
  // The index tells a node's kind: 0 is the start, then the targets, then the grid points. With
  // two enemies the targets are 1 and 2 and the grid begins at 3.
  const std::size_t firstPoint = nodes.size();
  // The upper bounds lie 0.01 past the last step, so rounding built up by adding 0.3 does not drop
  // the final column or row.
  for (float x = -2.7f; x <= 2.71f; x += 0.3f)
    for (float y = -3.0f; y <= 5.71f; y += 0.3f)
      if (!physics.OverlapCircle({x, y}, clearance, walls)) nodes.push_back({x, y});
  auto clear = [&](Vec2 a, Vec2 b, bool toTarget) {
    const Vec2 d = b - a;
    // The sweep toward an enemy ends 0.5 short, so a wall touching only that last stretch does not
    // block it.
    const float length = d.Length() - (toTarget ? 0.5f : 0.0f);
    return length <= 0.0f || !physics.CircleCast(a, clearance, d.Normalized(), length, walls);
  };
  constexpr float TURN_COST = 0.4f;
  std::vector<float> cost(nodes.size(), 1e9f);
  std::vector<int> from(nodes.size(), -1);
  std::vector<bool> done(nodes.size(), false);
  cost[0] = 0.0f;
  int reached = -1;
  for (;;) {
    int best = -1;
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (!done[i] && cost[i] < 1e8f && (best < 0 || cost[i] < cost[best])) best = static_cast<int>(i);
    if (best < 0) break;
    done[best] = true;
    // A picked node's cost is final, so the first target picked is the cheapest of all enemies to
    // reach.
    if (best >= static_cast<int>(firstTarget) && best < static_cast<int>(firstPoint)) {
      reached = best;
      break;
    }
    for (std::size_t j = 1; j < nodes.size(); ++j) {
      if (done[j]) continue;
      // The cost is compared before the circle cast, which spares a physics query for steps that
      // could not improve anything.
      const float c = cost[best] + (nodes[j] - nodes[best]).Length() + TURN_COST;
      if (c >= cost[j]) continue;
      if (!clear(nodes[best], nodes[j], j >= firstTarget && j < firstPoint)) continue;
      cost[j] = c;
      from[j] = best;
    }
  }
  if (reached < 0) return std::nullopt;
  std::vector<Vec2> path;
  for (int i = reached; i >= 0; i = from[i]) path.insert(path.begin(), nodes[i]);
  Shot course;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 d = path[i] - path[i - 1];
    // At speed 10 a leg of 3 units takes 3 / (10 / 60) = 18 frames.
    const int frames = static_cast<int>(std::lround(d.Length() / (speed * FRAME)));
    course.legs.push_back({std::atan2(d.y, d.x) * 180.0f / PI, frames});
  }
  // A path holds at least the start and a target, so there is a first leg to read.
  course.angle = course.legs.front().angle;
  course.legs.back().frames += 10;
  return course;
}

}  // namespace

std::vector<Shot> PlannedCourses(engine::Scene& scene) {
  std::vector<Shot> courses;
  const ProjectileShooter* shooter = scene.FindObjectOfType<ProjectileShooter>();
  if (!shooter) return courses;
  const engine::GameObject* muzzle = shooter->ProjectileOriginPoint.Get();
  const Vec2 start = (muzzle ? muzzle : &shooter->Object())->GetTransform().Position().XY();
  const TargetedMissile* waiting = shooter->Projectile.Get();
  const float speed = waiting ? waiting->MovementSpeed : 10.0f;
  std::vector<Vec2> targets;
  for (const EnemyController* enemy : scene.FindObjectsOfType<EnemyController>())
    targets.push_back(enemy->GetTransform().Position().XY() + Vec2{0.0f, 0.3f});
  for (float clearance : {0.3f, 0.22f, 0.4f, 0.18f})
    if (auto course = Course(scene, start, targets, clearance, speed)) courses.push_back(*course);
  return courses;
}

}  // namespace solver
