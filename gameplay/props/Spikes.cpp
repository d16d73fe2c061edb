/*
 * Handles two separate kinds of contact. Each physics step it queries a box and notifies the
 * effectors found there, while a collider entering the zone either kills its character or gets
 * pinned as a ragdoll part. Pinning asks the joint attacher for a joint, switches the part's
 * collider off and stains the spikes it touched. Joints are counted per ragdoll, so one body
 * cannot use up the limit of another.
 */
#include "gameplay/props/Spikes.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "gameplay/enemies/NPCEntity.h"
#include "gameplay/enemies/Ragdoll2D.h"
#include "gameplay/props/PropEffects.h"

namespace {
// The sprite's box as it is drawn, turned parts included.
engine::Bounds2D SpriteBounds(const engine::SpriteRenderer& sprite) {
  const engine::Transform& t = sprite.GetTransform();
  const engine::Vec2 half = sprite.DrawnSize() * 0.5f;
  engine::Bounds2D box{t.Position().XY(), t.Position().XY()};
  for (engine::Vec2 corner : {engine::Vec2{-half.x, -half.y}, engine::Vec2{half.x, -half.y},
                              engine::Vec2{half.x, half.y}, engine::Vec2{-half.x, half.y}}) {
    // Corners are turned before the box is grown: at unit scale, a 2 by 1 sprite rotated by 90
    // degrees gives a box 1 wide and 2 high.
    const engine::Vec2 p = t.TransformPoint({corner, 0.0f}).XY();
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}
}  // namespace

void Spikes::OnCreate() {
  jointAttacher = JointsAttacher(MAX_JOINT_DISTANCE, DISTANCE_SCALE, connectBody.Get());
}

void Spikes::PhysicsTick() {
  const engine::BoxCollider2D* area = overlapingCollider.Get();
  if (!area) return;
  const engine::Bounds2D bounds = area->Bounds();
  const int count =
      engine::PhysicsWorld::Of(GetScene())
          .OverlapBoxAll(bounds.Center(), bounds.Size(), 0.0f, overlapColliders, overlapingLayer);
  for (int i = 0; i < count; ++i) {
    engine::Rigidbody2D* body = overlapColliders[static_cast<std::size_t>(i)]->AttachedRigidbody();
    // The event repeats every step while the overlap lasts, and a body with two colliders in the
    // box raises it twice.
    if (auto* effector = body ? body->Object().GetComponent<SpikesEffector>() : nullptr)
      effector->OnSpikeEnter();
  }
}

void Spikes::OnZoneEnter(engine::Collider2D& collider) {
  if (!(enemiesLayer & engine::LayerBit(collider.Object().Layer()))) return;
  if (auto* npc = collider.Object().GetComponentInParent<NPCEntity>()) {
    npc->Kill(npc->GetTransform().Position().XY(), {});
    return;
  }
  auto* ragdoll = collider.Object().GetComponentInParent<Ragdoll2D>();
  if (!ragdoll) return;
  JointList& joints = GetOpponentJointsList(*ragdoll);
  // Entries are not removed from the list, so a joint that has since gone still counts toward the
  // limit.
  if (joints.size() >= MAX_JOINTS_PER_RAGDOLL) return;
  Pin(collider, joints);
}

// The reference points into attachedOpponents, and adding another ragdoll may move the elements,
// so finish with it before the next lookup.
Spikes::JointList& Spikes::GetOpponentJointsList(const Ragdoll2D& ragdoll) {
  for (auto& [who, joints] : attachedOpponents)
    if (who.Get() == &ragdoll) return joints;
  return attachedOpponents.emplace_back(engine::Ref<Ragdoll2D>(const_cast<Ragdoll2D*>(&ragdoll)), JointList{})
      .second;
}

void Spikes::Pin(engine::Collider2D& collider, JointList& joints) {
  engine::Rigidbody2D* body = collider.AttachedRigidbody();
  if (!body) return;
  if (engine::DistanceJoint2D* joint = jointAttacher.AttachBody(*body, collider)) joints.emplace_back(joint);
  // Read while the collider still stands in the world.
  const engine::Bounds2D caught = collider.Bounds();
  // Runs even when no joint was made, so the caught part stops colliding either way.
  collider.SetEnabled(false);
  Bleed(caught);
}

void Spikes::Bleed(const engine::Bounds2D& caught) {
  for (const auto& ref : spawnedSpikes) {
    engine::SpriteRenderer* spike = ref.Get();
    if (!spike) continue;
    const engine::Bounds2D box = SpriteBounds(*spike);
    // Both boxes are axis-aligned, so a rotated spike can count as touched slightly beyond its
    // drawn shape.
    if (!box.Intersects(caught)) continue;
    if (engine::GameObject* stain = spike->Object().GetChild(0)) stain->SetActive(true);
    PropEffects::SpawnFor(bloodParticlesPrefab, {box.Center(), 0.0f}, BLOOD_LIFETIME);
  }
}
