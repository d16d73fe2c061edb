/*
 * Carries a ball from launch to its end: it is removed either quietly, once outside the view
 * bounds, or by a blast on its first zone entry. The blast gathers colliders in a circle, pushes
 * their bodies, notifies explosion relays, then plays and detaches the particles before destroying
 * the ball.
 */
#include "gameplay/props/CannonBall.h"

#include <array>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "gameplay/props/Explodable.h"
#include "gameplay/props/ParticleDetacher.h"

void CannonBall::OnCreate() {
  rigidbody = GetComponent<engine::Rigidbody2D>();
  camera = engine::Camera::Main();
}

bool CannonBall::IsOutsideView() const {
  const engine::Camera* view = camera.Get();
  // Without a camera there are no bounds to leave, so the ball stays until something sets it off.
  if (!view) return false;
  const engine::Vec3 p = GetTransform().Position();
  const float size = view->orthographicSize;
  if (std::fabs(p.x) > size) return true;
  const float aspect = view->Aspect();
  return aspect > 0.0f && std::fabs(p.y) > size / aspect;
}

void CannonBall::Tick() {
  if (IsOutsideView()) GetScene().Destroy(&Object());
}

void CannonBall::OnZoneEnter(engine::Collider2D& /*other*/) {
  if (!exploaded) Explode();
}

void CannonBall::Explode() {
  // Set before the blast, so a zone entry that arrives while it is being handled does not start
  // another.
  exploaded = true;
  std::array<engine::Collider2D*, MAX_BLAST_COLLIDERS> hits{};
  const engine::Vec2 centre = GetTransform().Position().XY();
  const int count = engine::PhysicsWorld::Of(GetScene()).OverlapCircleAll(centre, explosionRange, hits);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& other = hits[i]->Object();
    // The ball's own collider sits at its centre: no direction, no push.
    const engine::Vec2 push = (other.GetTransform().Position().XY() - centre).Normalized() * explosionForce;
    // The push has the same strength at any distance: with force 10, an offset of (0.3, 0.4) gives
    // (6, 8). Body and relay are looked up separately, so an object may have either, both or
    // neither.
    if (auto* body = other.GetComponent<engine::Rigidbody2D>())
      body->AddForce(push, engine::ForceMode2D::Impulse);
    if (auto* relay = other.GetComponent<Explodable>()) relay->OnExplosion(push);
  }
  if (engine::ParticleSystem* particles = explosionParticles.Get()) particles->Play();
  for (ParticleDetacher* detacher : Object().GetComponentsInChildren<ParticleDetacher>(true))
    detacher->Detach();
  GetScene().Destroy(&Object());
}

void CannonBall::SetVelocity(float vel) {
  if (engine::Rigidbody2D* body = rigidbody.Get()) body->SetVelocity(GetTransform().Up().XY() * vel);
}
