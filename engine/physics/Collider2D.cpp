/*
 * Keeps a collider's Box2D fixtures in step with its object. Attach picks the holder, either the
 * nearest Rigidbody2D's body or a static body of its own, has BuildPieces describe the shape in
 * that body's frame and makes a fixture of each usable piece; Detach undoes this. Changes that
 * fixtures cannot take in place go through Rebuild, which is both in turn. Attach also records the
 * pose it built from, and CheckMoved compares against that to find colliders that have moved.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/physics/B2Util.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Box2D asserts on polygons whose corners weld into fewer than three or enclose no area, so each
// piece is checked the way b2PolygonShape::Set would see it.
bool UsablePolygon(const ShapePiece& piece) {
  // Corners closer than this count as one.
  const float weld = 0.5f * b2_linearSlop;
  std::vector<Vec2> pts;
  for (int i = 0; i < piece.count; ++i) {
    Vec2 p = piece.points[i];
    if (!p.IsFinite()) return false;
    bool unique =
        std::none_of(pts.begin(), pts.end(), [&](Vec2 q) { return (p - q).SqrLength() < weld * weld; });
    if (unique) pts.push_back(p);
  }
  if (pts.size() < 3) return false;
  // Area of the convex hull (monotone chain).
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull(2 * pts.size());
  std::size_t k = 0;
  // Builds the lower chain from left to right. The <= also drops points on a straight line, so
  // only true corners remain.
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], pts[i] - hull[k - 2]) <= 0.0f) --k;
    hull[k++] = pts[i];
  }
  // The upper chain goes back from right to left; t stops it from removing points of the finished
  // lower chain. Three points in a line end with k = 3, a triangle with k = 4.
  for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 1] - hull[k - 2], pts[i - 1] - hull[k - 2]) <= 0.0f) --k;
    hull[k++] = pts[i - 1];
  }
  if (k < 4) return false;  // the last point repeats the first
  float area = 0.0f;
  for (std::size_t i = 0; i + 1 < k; ++i) area += Cross(hull[i], hull[i + 1]);
  return area * 0.5f > 1e-5f;
}

}  // namespace

void Collider2D::OnActivate() {
  live_ = true;
  Attach();
}

void Collider2D::OnDeactivate() {
  live_ = false;
  Detach();
}

void Collider2D::OnRemoved() {
  live_ = false;
  Detach();
  if (world_) world_->ForgetCollider(this);
}

// The lengths of the x and y columns are the scales along the two axes. A circle must stay a
// circle, so it takes the larger: scale (2, 1) doubles the radius.
float Collider2D::RadiusScale(const Affine& a) {
  float sx = std::sqrt(a.m[0][0] * a.m[0][0] + a.m[1][0] * a.m[1][0]);
  float sy = std::sqrt(a.m[0][1] * a.m[0][1] + a.m[1][1] * a.m[1][1]);
  return std::max(sx, sy);
}

// Gives a stamp that changes when the built shapes may no longer fit. A static collider depends on
// its whole parent chain; an attached one rides along with its body, so the body's own moves are
// left out.
std::uint64_t Collider2D::PoseEpoch() const {
  if (ownBody_ || !attached_) return GetTransform().ChainChangeEpoch();
  // Only moves between this object and its body's object change the shape within the body.
  std::uint64_t epoch = 0;
  for (const GameObject* o = &Object(); o && o != &attached_->Object(); o = o->Parent())
    epoch = std::max(epoch, o->GetTransform().ChangeEpoch());
  return epoch;
}

void Collider2D::Attach() {
  // holder_ doubles as the "already attached" mark, so a second call does nothing and no fixture
  // is made twice.
  if (!live_ || holder_) return;
  world_ = &PhysicsWorld::Of(GetScene());
  b2World& world = world_->B2();
  if (world.IsLocked()) {
    Log::Error("physics: a collider cannot be added during the world step");
    return;
  }
  tag_.collider = this;
  tag_.layer = Object().Layer();
  const Transform& t = GetTransform();
  Affine toFrame;
  if (Rigidbody2D* body = Rigidbody2D::NearestBody(Object())) {
    BodyPose pose = PoseOf(body->GetTransform());
    holder_ = body->body_;
    attached_ = body;
    ownBody_ = false;
    // Goes from object space to world and then into the body's frame: with the body at (10, 0) and
    // this object at (12, 0), both unturned, the shape sits at (2, 0). The body pose has no scale,
    // so the object's scale ends up in the points.
    toFrame = InversePoseAffine(pose.position, pose.angle) * t.World();
    builtResidual_ = pose.residual;
  } else {
    BodyPose pose = PoseOf(t);
    if (!pose.position.IsFinite() || !std::isfinite(pose.angle)) {
      Log::Error("physics: ignored a collider at a non-finite position");
      return;
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    holder_ = world.CreateBody(&def);
    ownBody_ = true;
    toFrame = InversePoseAffine(pose.position, pose.angle) * t.World();
    builtResidual_ = pose.residual;
  }

  std::vector<ShapePiece> pieces;
  BuildPieces(toFrame, pieces);
  b2FixtureDef def;
  def.friction = std::isfinite(material.friction) ? std::max(0.0f, material.friction) : 0.4f;
  def.restitution = std::isfinite(material.bounciness) ? std::max(0.0f, material.bounciness) : 0.0f;
  def.density = 1.0f;
  def.isSensor = isTrigger;
  // Fixtures point at the tag inside this collider, so they must be gone before it is; in return,
  // Refilter can change the layer in place.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&tag_);
  for (const ShapePiece& piece : pieces) {
    if (piece.kind == ShapePiece::Kind::Circle) {
      if (!(piece.radius > 1e-4f) || !std::isfinite(piece.radius) || !piece.center.IsFinite()) continue;
      b2CircleShape shape;
      shape.m_p = ToB2(piece.center);
      shape.m_radius = piece.radius;
      def.shape = &shape;
      fixtures_.push_back(holder_->CreateFixture(&def));
    } else if (piece.kind == ShapePiece::Kind::Edge) {
      Vec2 a = piece.points[0], b = piece.points[1];
      if (!a.IsFinite() || !b.IsFinite() || (a - b).SqrLength() <= b2_linearSlop * b2_linearSlop) continue;
      b2EdgeShape shape;
      shape.SetTwoSided(ToB2(a), ToB2(b));
      def.shape = &shape;
      fixtures_.push_back(holder_->CreateFixture(&def));
    } else {
      if (!UsablePolygon(piece)) continue;
      b2Vec2 pts[b2_maxPolygonVertices];
      for (int i = 0; i < piece.count; ++i) pts[i] = ToB2(piece.points[i]);
      b2PolygonShape shape;
      shape.Set(pts, piece.count);
      def.shape = &shape;
      fixtures_.push_back(holder_->CreateFixture(&def));
    }
  }
  // The body is told after the fixtures exist, and in Detach after they are gone, so ApplyMass
  // works on the final set.
  if (attached_) {
    attached_->colliders_.push_back(this);
    attached_->ApplyMass();
  }
  builtEpoch_ = PoseEpoch();
  builtScale_ = t.LossyScale();
  // A collider on the body's own object has a PoseEpoch of 0 at all times, so checking it before
  // each step would find nothing.
  watched_ = ownBody_ || &attached_->Object() != &Object();
  if (watched_) world_->Watch(this);
}

void Collider2D::Detach() {
  if (!holder_) return;
  if (world_) {
    if (world_->B2().IsLocked()) {
      Log::Error("physics: a collider cannot be removed during the world step");
      return;
    }
    // Box2D raises the end of every touching contact here; the tracker queues it.
    std::vector<b2Fixture*> fixtures = std::move(fixtures_);
    // The list is emptied before anything is destroyed, so code reached from the contact ends
    // finds no pointer to a dying fixture.
    fixtures_.clear();
    // Destroying an own body takes its fixtures with it; a shared body stays, and loses only this
    // collider's.
    if (ownBody_) {
      world_->DestroyB2Body(holder_);
    } else {
      for (b2Fixture* f : fixtures) holder_->DestroyFixture(f);
    }
    if (watched_) world_->Unwatch(this);
  }
  fixtures_.clear();
  if (attached_) {
    std::erase(attached_->colliders_, this);
    attached_->ApplyMass();
  }
  attached_ = nullptr;
  holder_ = nullptr;
  ownBody_ = false;
  watched_ = false;
}

void Collider2D::Rebuild() {
  // Outside the world there is nothing to replace: a setter's new value waits in its field until
  // the next Attach reads it.
  if (!holder_) return;
  Detach();
  Attach();
}

void Collider2D::CheckMoved() {
  if (!holder_) return;
  const std::uint64_t epoch = PoseEpoch();
  if (epoch == builtEpoch_) return;
  // If a body has since appeared on this object or an ancestor, the static body is out of date and
  // the rebuild below joins the new one.
  if (ownBody_ && !Rigidbody2D::NearestBody(Object())) {
    // A plain move of a static collider moves its body; only a new scale or tilt needs new shapes.
    const Transform& t = GetTransform();
    BodyPose pose = PoseOf(t);
    if (t.LossyScale() == builtScale_ && pose.residual == builtResidual_) {
      // Stored even when the pose is rejected, so a bad position is logged once per change and not
      // at each step.
      builtEpoch_ = epoch;
      if (PhysicsFinite(pose.position, "collider position") && PhysicsFinite(pose.angle, "collider rotation"))
        holder_->SetTransform(ToB2(pose.position), pose.angle);
      return;
    }
  }
  Rebuild();
}

void Collider2D::Refilter() {
  // The tag must hold the new layer first, since Refilter makes Box2D run the contact filter again
  // on existing pairs.
  tag_.layer = Object().Layer();
  for (b2Fixture* f : fixtures_) f->Refilter();
}

void Collider2D::SetTrigger(bool trigger) {
  if (isTrigger == trigger) return;
  isTrigger = trigger;
  // A pair's kind (zone or contact) is fixed for its life, so the shapes are made anew.
  Rebuild();
}

void Collider2D::SetOffset(Vec2 value) {
  if (!PhysicsFinite(value, "collider offset")) return;
  offset = value;
  Rebuild();
}

void Collider2D::SetMaterial(PhysicsMaterial2D value) {
  if (!PhysicsFinite(value.friction, "friction") || !PhysicsFinite(value.bounciness, "bounciness")) return;
  material = {std::max(0.0f, value.friction), std::max(0.0f, value.bounciness)};
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(material.friction);
    f->SetRestitution(material.bounciness);
  }
  // Touching contacts mixed the old values when they began.
  if (!holder_) return;
  // The list covers the whole body, which may carry other colliders, so contacts without one of
  // these fixtures are passed over.
  for (b2ContactEdge* e = holder_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (std::find(fixtures_.begin(), fixtures_.end(), c->GetFixtureA()) != fixtures_.end() ||
        std::find(fixtures_.begin(), fixtures_.end(), c->GetFixtureB()) != fixtures_.end()) {
      c->ResetFriction();
      c->ResetRestitution();
    }
  }
}

Bounds2D Collider2D::Bounds() const {
  std::vector<ShapePiece> pieces;
  BuildPieces(GetTransform().World(), pieces);
  // Starts inside out so that the first point sets both corners; a circle at (2, 1) with radius
  // 0.5 gives (1.5, 0.5) to (2.5, 1.5).
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  auto grow = [&](Vec2 p, float r) {
    lo = {std::min(lo.x, p.x - r), std::min(lo.y, p.y - r)};
    hi = {std::max(hi.x, p.x + r), std::max(hi.y, p.y + r)};
  };
  for (const ShapePiece& piece : pieces) {
    if (piece.kind == ShapePiece::Kind::Circle)
      grow(piece.center, piece.radius);
    else
      for (int i = 0; i < piece.count; ++i) grow(piece.points[i], 0.0f);
  }
  // Without pieces the box is still inside out; that or a non-finite corner gives an empty box at
  // the object's position.
  if (!(lo.x <= hi.x) || !lo.IsFinite() || !hi.IsFinite()) {
    Vec2 p = GetTransform().Position().XY();
    return {p, p};
  }
  return {lo, hi};
}

// Tests the fixtures as last built, so a disabled collider contains no point. Edges enclose
// nothing and never match in Box2D.
bool Collider2D::OverlapPoint(Vec2 point) const {
  if (!point.IsFinite()) return false;
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(ToB2(point))) return true;
  return false;
}

}  // namespace engine
