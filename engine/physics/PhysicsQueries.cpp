// Ray casts, shape casts, overlap and distance queries of PhysicsWorld.
#include <algorithm>

#include "engine/physics/B2Util.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Gives the collider of a fixture that passes the filter, or null. A fixture without a tag, or
// whose tag has no collider, is passed over. With mask 0b0101, layers 0 and 2 pass and layer 1
// does not.
Collider2D* Accepts(b2Fixture* fixture, const QueryFilter& filter) {
  auto* tag = reinterpret_cast<detail::FixtureTag*>(fixture->GetUserData().pointer);
  if (!tag || !tag->collider) return nullptr;
  if ((filter.mask & LayerBit(tag->layer)) == 0) return nullptr;
  if (fixture->IsSensor() && !filter.hitTriggers) return nullptr;
  return tag->collider;
}

// Keeps the nearest hit of each collider (a split polygon may report several pieces).
void KeepNearest(std::vector<RaycastHit2D>& hits, const RaycastHit2D& hit) {
  for (RaycastHit2D& h : hits)
    if (h.collider == hit.collider) {
      // Two pieces of one polygon hit at 0.6 and 0.4 leave one entry at 0.4; on a tie the first
      // stays.
      if (hit.fraction < h.fraction) h = hit;
      return;
    }
  hits.push_back(hit);
}

// Sorts before cutting, so the nearest hits are kept when there is too little room: 0.9, 0.2 and
// 0.5 with two places give 0.2 and 0.5. Equal fractions stay in the order they were reported.
int CopySorted(std::vector<RaycastHit2D>& hits, std::span<RaycastHit2D> results) {
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
  const std::size_t n = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

bool ValidCast(Vec2 origin, Vec2 direction, float distance) {
  if (!PhysicsFinite(origin, "query origin") || !PhysicsFinite(direction, "query direction")) return false;
  // Infinity is let through, since the casts clamp it to MAX_CAST_DISTANCE. NaN is refused, and
  // PhysicsFinite is called here to log it.
  if (std::isnan(distance)) return PhysicsFinite(distance, "query distance");
  // A direction no longer than about 1e-6 is too short to normalize, so the cast finds nothing.
  return direction.SqrLength() > 1e-12f && distance > 0.0f;
}

// Box2D reports fixtures along the ray in no fixed order, and the number returned from
// ReportFixture steers the rest of the cast. With `closest` set one hit is kept; otherwise one per
// collider, left for CopySorted to sort.
class RayCollector : public b2RayCastCallback {
 public:
  RayCollector(QueryFilter filter, bool closest, Vec2 origin, float length)
      : filter_(filter), closest_(closest), origin_(origin), length_(length) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    Collider2D* collider = Accepts(fixture, filter_);
    // -1 tells Box2D to carry on as if this fixture were not there; 0 would end the ray.
    if (!collider) return -1.0f;
    RaycastHit2D hit;
    hit.collider = collider;
    hit.rigidbody = collider->AttachedRigidbody();
    hit.point = FromB2(point);
    hit.centroid = hit.point;
    hit.normal = FromB2(normal);
    hit.fraction = fraction;
    hit.distance = fraction * length_;
    if (closest_) {
      // Returning the fraction cuts the ray at this hit, so a later report cannot be farther and
      // may replace it without a comparison. After a hit at 0.5, one at 0.8 is no longer reported.
      hits.assign(1, hit);
      return fraction;
    }
    KeepNearest(hits, hit);
    return 1.0f;
  }

  std::vector<RaycastHit2D> hits;

 private:
  QueryFilter filter_;
  bool closest_;
  Vec2 origin_;
  float length_;
};

// Gathers candidates by bounding box only. Box2D's tree keeps boxes larger than the shapes, so
// callers must still test each fixture exactly, and one collider can appear several times through
// its pieces.
class AabbCollector : public b2QueryCallback {
 public:
  explicit AabbCollector(QueryFilter filter) : filter_(filter) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (Accepts(fixture, filter_)) fixtures.push_back(fixture);
    return true;
  }
  std::vector<b2Fixture*> fixtures;

 private:
  QueryFilter filter_;
};

b2AABB Box(Vec2 lo, Vec2 hi) {
  b2AABB box;
  box.lowerBound = ToB2(lo);
  box.upperBound = ToB2(hi);
  return box;
}

// Tests each child of the fixture's shape, because a chain has one child per segment. Only child 0
// of `shape` is used, so it must be a single-child shape.
bool Overlaps(b2Fixture* fixture, const b2Shape& shape, const b2Transform& xf) {
  for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
    if (b2TestOverlap(fixture->GetShape(), child, &shape, 0, fixture->GetBody()->GetTransform(), xf))
      return true;
  return false;
}

// Writes at most results.size() colliders, without repeats, in the order the tree gave them and
// not by distance. Returns how many were written; places past that count are left untouched.
int CollectOverlaps(const b2World& world, const b2Shape& shape, const b2Transform& xf, QueryFilter filter,
                    std::span<Collider2D*> results) {
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  AabbCollector collector(filter);
  world.QueryAABB(&collector, box);
  int count = 0;
  for (b2Fixture* fixture : collector.fixtures) {
    if (count >= static_cast<int>(results.size())) break;
    Collider2D* collider = Accepts(fixture, filter);
    // Only the filled part is searched, since the rest may hold the caller's old pointers.
    if (std::find(results.begin(), results.begin() + count, collider) != results.begin() + count) continue;
    if (Overlaps(fixture, shape, xf)) results[count++] = collider;
  }
  return count;
}

// For query shapes whose centre and angle are already in world space, so that no transform moves
// them a second time.
b2Transform Identity() {
  b2Transform xf;
  xf.SetIdentity();
  return xf;
}

}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) const {
  RaycastHit2D result;
  // A span of one place selects the closest-hit mode in RaycastAll. When nothing is hit, `result`
  // keeps its null collider.
  RaycastAll(origin, direction, distance, std::span<RaycastHit2D>(&result, 1), filter);
  return result;
}

int PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, std::span<RaycastHit2D> results,
                             QueryFilter filter) const {
  if (!ValidCast(origin, direction, distance) || results.empty()) return 0;
  const float length = std::min(distance, MAX_CAST_DISTANCE);
  const Vec2 end = origin + direction.Normalized() * length;
  RayCollector collector(filter, results.size() == 1, origin, length);
  world_->RayCast(&collector, ToB2(origin), ToB2(end));
  return CopySorted(collector.hits, results);
}

RaycastHit2D PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                      QueryFilter filter) const {
  RaycastHit2D result;
  CircleCastAll(origin, radius, direction, distance, std::span<RaycastHit2D>(&result, 1), filter);
  return result;
}

int PhysicsWorld::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                std::span<RaycastHit2D> results, QueryFilter filter) const {
  if (!ValidCast(origin, direction, distance) || !PhysicsFinite(radius, "cast radius") || results.empty())
    return 0;
  radius = std::max(radius, 0.0f);
  const float length = std::min(distance, MAX_CAST_DISTANCE);
  const Vec2 dir = direction.Normalized();
  const Vec2 end = origin + dir * length;
  // Every fixture the swept circle's box touches, then an exact sweep against each.
  const Vec2 lo{std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
  const Vec2 hi{std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
  AabbCollector collector(filter);
  world_->QueryAABB(&collector, Box(lo, hi));

  b2CircleShape circle;
  circle.m_radius = std::max(radius, b2_linearSlop);
  b2Transform start;
  start.Set(ToB2(origin), 0.0f);
  std::vector<RaycastHit2D> hits;
  for (b2Fixture* fixture : collector.fixtures) {
    Collider2D* collider = Accepts(fixture, filter);
    const b2Shape* shape = fixture->GetShape();
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      RaycastHit2D hit;
      hit.collider = collider;
      hit.rigidbody = collider->AttachedRigidbody();
      // A circle that already overlaps at the start is a hit at fraction 0, so it sorts ahead of
      // hits found farther along. No sweep is needed, and the normal simply points back along the
      // cast.
      if (b2TestOverlap(shape, child, &circle, 0, xf, start)) {
        hit.point = origin;
        hit.centroid = origin;
        hit.normal = -dir;
        KeepNearest(hits, hit);
        continue;
      }
      b2ShapeCastInput input;
      input.proxyA.Set(shape, child);
      input.proxyB.Set(&circle, 0);
      input.transformA = xf;
      input.transformB = start;
      input.translationB = ToB2(dir * length);
      b2ShapeCastOutput output;
      if (!b2ShapeCast(&output, &input)) continue;
      // Lambda is the share of the translation covered: with a length of 10, 0.25 gives distance
      // 2.5 and a centroid 2.5 along `dir`.
      hit.fraction = output.lambda;
      hit.distance = output.lambda * length;
      hit.point = FromB2(output.point);
      hit.centroid = origin + dir * hit.distance;
      hit.normal = FromB2(output.normal);
      // The normal must face the cast: for a cast along (1, 0), a normal of (1, 0) is turned to
      // (-1, 0).
      if (Dot(hit.normal, dir) > 0.0f) hit.normal = -hit.normal;
      KeepNearest(hits, hit);
    }
  }
  return CopySorted(hits, results);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, QueryFilter filter) const {
  Collider2D* result = nullptr;
  OverlapPointAll(point, std::span<Collider2D*>(&result, 1), filter);
  return result;
}

int PhysicsWorld::OverlapPointAll(Vec2 point, std::span<Collider2D*> results, QueryFilter filter) const {
  if (!PhysicsFinite(point, "query point") || results.empty()) return 0;
  AabbCollector collector(filter);
  world_->QueryAABB(&collector, Box(point, point));
  int count = 0;
  for (b2Fixture* fixture : collector.fixtures) {
    if (count >= static_cast<int>(results.size())) break;
    Collider2D* collider = Accepts(fixture, filter);
    if (std::find(results.begin(), results.begin() + count, collider) != results.begin() + count) continue;
    // The box search is only a rough answer, so TestPoint decides. Box2D's edge and chain shapes
    // enclose no area and fail this test.
    if (fixture->TestPoint(ToB2(point))) results[count++] = collider;
  }
  return count;
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, QueryFilter filter) const {
  Collider2D* result = nullptr;
  OverlapCircleAll(center, radius, std::span<Collider2D*>(&result, 1), filter);
  return result;
}

int PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, std::span<Collider2D*> results,
                                   QueryFilter filter) const {
  if (!PhysicsFinite(center, "query centre") || !PhysicsFinite(radius, "query radius") || results.empty())
    return 0;
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = std::max(radius, b2_linearSlop);
  return CollectOverlaps(*world_, circle, Identity(), filter, results);
}

Collider2D* PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, QueryFilter filter) const {
  Collider2D* result = nullptr;
  OverlapBoxAll(center, size, angleDegrees, std::span<Collider2D*>(&result, 1), filter);
  return result;
}

int PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, std::span<Collider2D*> results,
                                QueryFilter filter) const {
  if (!PhysicsFinite(center, "query centre") || !PhysicsFinite(size, "query size") ||
      !PhysicsFinite(angleDegrees, "query angle") || results.empty())
    return 0;
  b2PolygonShape box;
  // The sign of the size does not matter, and the lower bound keeps a zero side from making a
  // degenerate polygon: size (2, 0) gives half extents 1 and b2_linearSlop.
  const float hx = std::max(std::fabs(size.x) * 0.5f, b2_linearSlop);
  const float hy = std::max(std::fabs(size.y) * 0.5f, b2_linearSlop);
  box.SetAsBox(hx, hy, ToB2(center), angleDegrees * DEG2RAD);
  return CollectOverlaps(*world_, box, Identity(), filter, results);
}

// Compares the children of both colliders' fixtures pair by pair and keeps the nearest pair.
// isValid stays false when either collider has no fixtures.
ColliderDistance2D PhysicsWorld::Distance(const Collider2D& a, const Collider2D& b) const {
  ColliderDistance2D best;
  for (b2Fixture* fa : a.fixtures_)
    for (b2Fixture* fb : b.fixtures_)
      for (int ca = 0; ca < fa->GetShape()->GetChildCount(); ++ca)
        for (int cb = 0; cb < fb->GetShape()->GetChildCount(); ++cb) {
          b2DistanceInput input;
          input.proxyA.Set(fa->GetShape(), ca);
          input.proxyB.Set(fb->GetShape(), cb);
          input.transformA = fa->GetBody()->GetTransform();
          input.transformB = fb->GetBody()->GetTransform();
          input.useRadii = true;
          b2SimplexCache cache;
          cache.count = 0;
          b2DistanceOutput output;
          b2Distance(&output, &cache, &input);
          float d = output.distance;
          // b2Distance does not go below 0, so a second test turns overlap into a negative value.
          // That value is a fixed mark and not the depth, and it ranks an overlapping pair ahead
          // of separated ones.
          if (d == 0.0f &&
              b2TestOverlap(fa->GetShape(), ca, fb->GetShape(), cb, input.transformA, input.transformB))
            d = -b2_linearSlop;
          // isValid is tested first because the starting distance of 0 would otherwise reject the
          // first separated pair.
          if (best.isValid && d >= best.distance) continue;
          best.isValid = true;
          best.distance = d;
          best.pointA = FromB2(output.pointA);
          best.pointB = FromB2(output.pointB);
          best.normal = (best.pointB - best.pointA).Normalized();
        }
  return best;
}

}  // namespace engine
