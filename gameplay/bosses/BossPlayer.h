#pragma once

#include "engine/scene/Math.h"

namespace engine {
class Collider2D;
class Scene;
}  // namespace engine

// The player's character as the rock boss and its parts see it.
namespace BossPlayer {

// How the character stands against one collider of a part.
enum class Touch {
  // The character moves as a dynamic body (or the part does): Box2D reports their contacts.
  Reported,
  Apart,
  Overlapping,
};

// The origin when the level holds no character.
engine::Vec3 Position(engine::Scene& scene);
// The character was struck: it falls as a ragdoll and the level is lost.
void Kill(engine::Scene& scene);
// Box2D makes no contact between two bodies that are not dynamic, and the character stands as a
// kinematic body until it is thrown; so while it stands, its overlap with a part's zone is measured here.
Touch StandingTouch(const engine::Collider2D& part);
// Some body of the character, standing or thrown, still overlaps the zone: a thrown character is a ragdoll
// of many bodies, and one limb leaving (or the zone's shape being rebuilt as it grows) is no way out.
bool StillInside(const engine::Collider2D& zone);

}  // namespace BossPlayer
