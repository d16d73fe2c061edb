#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/physics/B2Util.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/Handle.h"

namespace engine {

class PhysicsLayers;
class Collider2D;

// Box2D's contact filter and listener. The callbacks only record; Dispatch sends the notices after
// the step, when the world may change again. Touching fixture pairs are counted per collider pair so
// a collider split into pieces begins and ends once.
class ContactTracker : public b2ContactFilter, public b2ContactListener {
 public:
  explicit ContactTracker(const PhysicsLayers& layers) : layers_(layers) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Sends the queued begins and ends in order, then stays for solid pairs touching since an earlier
  // step. Notices raised meanwhile wait for the next dispatch.
  void Dispatch();
  // A collider component is about to be freed: its queued records must not reach it.
  void Forget(const Collider2D* collider);
  // Objects are being freed (possibly by a handler): pointers held during delivery must be looked up again.
  void ObjectsTornDown() { ++teardowns_; }

 private:
  enum class Kind { Begin, Stay, End };
  struct Record {
    Kind kind;
    bool sensor;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    std::array<ContactPoint2D, 2> points{};  // normals from a toward b
    int pointCount = 0;
    Vec2 normal{};            // from a toward b
    Vec2 relativeVelocity{};  // of a relative to b
  };
  struct PairKey {
    const void* a;
    const void* b;
    bool operator==(const PairKey&) const = default;
  };
  struct PairHash {
    std::size_t operator()(const PairKey& k) const {
      return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
    }
  };
  struct Pair {
    PairKey key;
    const void* firstTag;  // the tag of `a`, to orient later contacts of the pair
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool sensor;
    bool fresh;  // began since the last dispatch
    std::vector<b2Contact*> contacts;
  };

  static PairKey KeyOf(b2Contact* contact);
  static void ReadContact(b2Contact* contact, bool flip, Record& record);
  void AddStays(std::vector<Record>& records);
  void DeliverSide(const Record& record, bool sideA);

  const PhysicsLayers& layers_;
  std::vector<Record> queue_;
  std::vector<Record> records_;  // the batch being delivered
  std::vector<Pair> pairs_;
  std::unordered_map<PairKey, std::size_t, PairHash> index_;
  std::uint64_t teardowns_ = 0;
};

}  // namespace engine
