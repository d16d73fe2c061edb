/*
 * Starts a rope point at its object's place in the XY plane.
 */
#include "gameplay/props/QuorvelRope/Body.h"

#include "engine/scene/Transform.h"

namespace QuorvelRope {

void Body::OnCreate() {
  position = GetTransform().Position().XY();
}

}  // namespace QuorvelRope
