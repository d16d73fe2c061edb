/*
 * Turns Box2D's contact callbacks into component notices in two phases. During the step,
 * BeginContact and EndContact only update the set of touching pairs and queue records; Dispatch
 * later adds stays for pairs still touching and delivers each record to both sides. pairs_ and
 * index_ describe the same set, with index_ mapping an order-free key to a position in pairs_, so
 * the two must change together. Records hold Refs rather than pointers, so a collider freed
 * between queueing and delivery is found missing instead of being followed.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Gives null for a fixture whose user data is zero; the callbacks leave such fixtures out.
detail::FixtureTag* TagOf(b2Fixture* fixture) {
  return reinterpret_cast<detail::FixtureTag*>(fixture->GetUserData().pointer);
}

bool IsSensorContact(b2Contact* contact) {
  return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
}

}  // namespace

GameObject& Contact2D::OtherObject() const {
  return otherCollider->Object();
}

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  detail::FixtureTag* ta = TagOf(a);
  detail::FixtureTag* tb = TagOf(b);
  // Pieces of one collider touch along their seams, so they must not collide with each other.
  if (!ta || !tb || ta->collider == tb->collider) return false;
  return layers_.Collides(ta->layer, tb->layer);
}

ContactTracker::PairKey ContactTracker::KeyOf(b2Contact* contact) {
  const void* a = TagOf(contact->GetFixtureA());
  const void* b = TagOf(contact->GetFixtureB());
  // std::less orders unrelated pointers, which a plain < does not promise. Fixtures reported as
  // (x, y) and later as (y, x) thus get the same key.
  return std::less<const void*>()(a, b) ? PairKey{a, b} : PairKey{b, a};
}

void ContactTracker::BeginContact(b2Contact* contact) {
  detail::FixtureTag* ta = TagOf(contact->GetFixtureA());
  detail::FixtureTag* tb = TagOf(contact->GetFixtureB());
  if (!ta || !tb) return;
  PairKey key = KeyOf(contact);
  if (auto it = index_.find(key); it != index_.end()) {
    // Another piece of a pair already touching: it is counted but raises no second begin.
    pairs_[it->second].contacts.push_back(contact);
    return;
  }
  const bool sensor = IsSensorContact(contact);
  // This first contact decides which collider is a. The key is sorted by address and loses that,
  // so firstTag keeps it for later contacts.
  Pair pair{key, ta, Ref<Collider2D>(ta->collider), Ref<Collider2D>(tb->collider), sensor, true, {contact}};
  index_.emplace(key, pairs_.size());
  pairs_.push_back(std::move(pair));
  Record record{Kind::Begin, sensor, Ref<Collider2D>(ta->collider), Ref<Collider2D>(tb->collider)};
  ReadContact(contact, false, record);
  queue_.push_back(record);
}

void ContactTracker::EndContact(b2Contact* contact) {
  if (!TagOf(contact->GetFixtureA()) || !TagOf(contact->GetFixtureB())) return;
  auto it = index_.find(KeyOf(contact));
  if (it == index_.end()) return;
  const std::size_t at = it->second;
  Pair& pair = pairs_[at];
  std::erase(pair.contacts, contact);
  // Other pieces still touch, so the pair has not ended.
  if (!pair.contacts.empty()) return;

  Record record{Kind::End, pair.sensor, pair.a, pair.b};
  b2Body* bodyA = contact->GetFixtureA()->GetBody();
  b2Body* bodyB = contact->GetFixtureB()->GetBody();
  // The last contact may list its fixtures the other way round from the first; swapping keeps the
  // velocity that of a relative to b.
  if (TagOf(contact->GetFixtureA()) != pair.firstTag) std::swap(bodyA, bodyB);
  record.relativeVelocity = FromB2(bodyA->GetLinearVelocity() - bodyB->GetLinearVelocity());
  queue_.push_back(record);

  index_.erase(it);
  // Fills the gap with the last pair. With four pairs and at = 1, pair 3 moves to 1, its index
  // entry is rewritten to 1, and the old tail is popped. The record was built earlier because this
  // overwrites what `pair` refers to.
  if (at + 1 != pairs_.size()) {
    pairs_[at] = std::move(pairs_.back());
    index_[pairs_[at].key] = at;
  }
  pairs_.pop_back();
}

void ContactTracker::ReadContact(b2Contact* contact, bool flip, Record& record) {
  b2WorldManifold world;
  contact->GetWorldManifold(&world);
  const int count = record.sensor ? 0 : std::min(contact->GetManifold()->pointCount, 2);
  b2Body* bodyA = contact->GetFixtureA()->GetBody();
  b2Body* bodyB = contact->GetFixtureB()->GetBody();
  Vec2 normal = FromB2(world.normal);
  if (flip) {
    std::swap(bodyA, bodyB);
    normal = -normal;
  }
  for (int i = 0; i < count; ++i) record.points[i] = {FromB2(world.points[i]), normal, world.separations[i]};
  record.pointCount = count;
  // Without points Box2D leaves the world manifold unfilled, so its normal must not be used.
  record.normal = count > 0 ? normal : Vec2{};
  if (count > 0) {
    const b2Vec2& p = world.points[0];
    // Velocity at the touching point includes spin: a wheel rolling on fixed ground without
    // slipping gives about zero here, though its centre moves.
    record.relativeVelocity =
        FromB2(bodyA->GetLinearVelocityFromWorldPoint(p) - bodyB->GetLinearVelocityFromWorldPoint(p));
  } else {
    record.relativeVelocity = FromB2(bodyA->GetLinearVelocity() - bodyB->GetLinearVelocity());
  }
}

namespace {

bool ObjectListensForStay(const GameObject& object) {
  for (const auto& c : object.Components())
    if (c->ListensForContactStay()) return true;
  return false;
}

// Stays go to the collider's object and to its body's object.
bool SideListensForStay(const Collider2D* collider) {
  if (!collider) return false;
  if (ObjectListensForStay(collider->Object())) return true;
  const Rigidbody2D* body = collider->AttachedRigidbody();
  return body && &body->Object() != &collider->Object() && ObjectListensForStay(body->Object());
}

}  // namespace

void ContactTracker::AddStays(std::vector<Record>& records) {
  for (Pair& pair : pairs_) {
    // A fresh pair has its begin in this same batch, so its first stay comes one dispatch later.
    if (pair.sensor || pair.fresh || pair.contacts.empty()) continue;
    if (!SideListensForStay(pair.a.Get()) && !SideListensForStay(pair.b.Get())) continue;
    // One contact stands for the whole pair, so a stay carries the points of a single piece even
    // when several touch.
    b2Contact* contact = pair.contacts.front();
    // Resting pairs of sleeping bodies say nothing, as Box2D does not update them either.
    if (!contact->GetFixtureA()->GetBody()->IsAwake() && !contact->GetFixtureB()->GetBody()->IsAwake())
      continue;
    Record record{Kind::Stay, false, pair.a, pair.b};
    ReadContact(contact, TagOf(contact->GetFixtureA()) != pair.firstTag, record);
    records.push_back(record);
  }
}

void ContactTracker::Dispatch() {
  records_.clear();
  // Handlers can cause new records at once, as destroying a body ends its contacts. Those land in
  // queue_, so records_ does not grow under the loop below.
  std::swap(records_, queue_);
  AddStays(records_);
  // Must follow AddStays, which reads the flags.
  for (Pair& pair : pairs_) pair.fresh = false;
  for (const Record& record : records_) {
    DeliverSide(record, true);
    DeliverSide(record, false);
  }
}

void ContactTracker::Forget(const Collider2D* collider) {
  const SlotKey key = Ref<Collider2D>(collider).Key();
  for (std::vector<Record>* list : {&queue_, &records_})
    for (Record& r : *list) {
      // Clearing one side is enough to silence the record for both receivers, since DeliverSide
      // needs both colliders. records_ is covered too, as a handler may free a collider in
      // mid-delivery.
      if (r.a.Key() == key) r.a.Reset();
      if (r.b.Key() == key) r.b.Reset();
    }
}

void ContactTracker::DeliverSide(const Record& record, bool sideA) {
  const Ref<Collider2D>& selfRef = sideA ? record.a : record.b;
  const Ref<Collider2D>& otherRef = sideA ? record.b : record.a;
  Collider2D* own = selfRef.Get();
  Collider2D* other = otherRef.Get();
  if (!own || !other) return;

  // The record's normal and velocity are a's; the receiver wants them from the other toward itself.
  Contact2D contact;
  // For a box a resting on a floor b the record's normal is (0, -1): a receives (0, 1) and b
  // receives (0, -1). The velocity flips for the opposite side, because it is already that of a
  // relative to b.
  const float sign = sideA ? -1.0f : 1.0f;
  contact.pointCount = record.pointCount;
  for (int i = 0; i < record.pointCount; ++i) {
    contact.points[i] = record.points[i];
    contact.points[i].normal = record.points[i].normal * sign;
  }
  contact.normal = record.normal * sign;
  contact.relativeVelocity = sideA ? record.relativeVelocity : -record.relativeVelocity;
  contact.collider = own;
  contact.otherCollider = other;
  contact.rigidbody = own->AttachedRigidbody();
  contact.otherRigidbody = other->AttachedRigidbody();

  GameObject* receivers[2] = {&own->Object(), nullptr};
  if (contact.rigidbody && &contact.rigidbody->Object() != receivers[0])
    receivers[1] = &contact.rigidbody->Object();
  // Handles are taken before any handler runs, while the raw pointers are still good.
  const ObjectRef receiverRefs[2] = {receivers[0]->Handle(),
                                     receivers[1] ? receivers[1]->Handle() : ObjectRef()};

  // A handler may free objects at once; only then is everything looked up again.
  std::uint64_t seen = teardowns_;
  for (int r = 0; r < 2 && receivers[r]; ++r) {
    GameObject* object = receivers[r];
    for (std::size_t i = 0;; ++i) {
      if (seen != teardowns_) {
        seen = teardowns_;
        object = receiverRefs[r].Get();
        own = selfRef.Get();
        other = otherRef.Get();
        if (!object || !own || !other) return;
        contact.collider = own;
        contact.otherCollider = other;
        contact.rigidbody = own->AttachedRigidbody();
        contact.otherRigidbody = other->AttachedRigidbody();
      }
      // The count is read afresh each turn, because a handler may add or remove components.
      if (i >= object->Components().size()) break;
      Component& component = *object->Components()[i];
      // The physics parts themselves listen to nothing.
      if (&component == own || &component == contact.rigidbody) continue;
      // One handler's exception is logged here so that the remaining components still get the
      // notice.
      try {
        if (record.sensor) {
          if (record.kind == Kind::Begin) component.OnZoneEnter(*other);
          if (record.kind == Kind::End) component.OnZoneExit(*other);
        } else if (record.kind == Kind::Begin) {
          component.OnContactBegin(contact);
        } else if (record.kind == Kind::Stay) {
          component.OnContactStay(contact);
        } else {
          component.OnContactEnd(contact);
        }
      } catch (const std::exception& e) {
        Log::Error("contact notice of \"" + object->Name() + "\" threw: " + e.what());
      }
    }
  }
}

}  // namespace engine
