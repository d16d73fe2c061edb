// The same scenes stepped through the engine and with Box2D alone; prints engine/raw time ratios.
//
// Both sides must simulate the same world bit for bit: before timing, each side runs one window of
// steps and its pose hash is compared with the raw side's; a difference fails the benchmark and the
// exit status. That window is also the stretch to count instructions over, one function per scene
// and side, so a single run under callgrind gives every ratio:
//   valgrind --tool=callgrind --callgrind-out-file=/tmp/physics.cg
//     --toggle-collect='*EngineWindow<*' --toggle-collect='*RawWindow<*'
//     build/bench/PhysicsBench --benchmark_min_time=0
//   callgrind_annotate --inclusive=yes /tmp/physics.cg | grep -E 'EngineWindow<|RawWindow<'
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineContext.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PoseHash.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int PYRAMID_ROWS = 40;  // 820 boxes
constexpr int GRID = 40;          // 1600 links
constexpr int WINDOW = 300;       // steps from the start, about the length of a shot
constexpr float DT = Time::FIXED_DELTA;
constexpr float FRICTION = PhysicsMaterial2D{}.friction;
constexpr float DAMPING = 0.05f;  // a body's angular damping unless set

enum class Layout { Pyramid, HingeGrid, Ragdolls };
// Which contact handlers sit on every moving body.
enum class Notices { None, BeginEnd, WithStay };

template <Layout L, int N, Notices H>
struct SceneRecipe {
  static constexpr Layout LAYOUT = L;
  static constexpr int RAGDOLLS = N;
  static constexpr Notices NOTICES = H;
};
// One type per scene, so the window functions of each scene have names of their own.
struct Pyramid820 : SceneRecipe<Layout::Pyramid, 0, Notices::None> {
  static constexpr const char* NAME = "Pyramid820";
};
struct HingeGrid40x40 : SceneRecipe<Layout::HingeGrid, 0, Notices::None> {
  static constexpr const char* NAME = "HingeGrid40x40";
};
struct Pyramid820WithHandlers : SceneRecipe<Layout::Pyramid, 0, Notices::WithStay> {
  static constexpr const char* NAME = "Pyramid820WithHandlers";
};
struct Ragdolls5 : SceneRecipe<Layout::Ragdolls, 5, Notices::None> {
  static constexpr const char* NAME = "Ragdolls5";
};
struct Ragdolls5WithHandlers : SceneRecipe<Layout::Ragdolls, 5, Notices::BeginEnd> {
  static constexpr const char* NAME = "Ragdolls5WithHandlers";
};
struct Ragdolls5WithStayHandlers : SceneRecipe<Layout::Ragdolls, 5, Notices::WithStay> {
  static constexpr const char* NAME = "Ragdolls5WithStayHandlers";
};
struct Ragdolls40 : SceneRecipe<Layout::Ragdolls, 40, Notices::None> {
  static constexpr const char* NAME = "Ragdolls40";
};
struct Ragdolls40WithHandlers : SceneRecipe<Layout::Ragdolls, 40, Notices::BeginEnd> {
  static constexpr const char* NAME = "Ragdolls40WithHandlers";
};
struct Ragdolls40WithStayHandlers : SceneRecipe<Layout::Ragdolls, 40, Notices::WithStay> {
  static constexpr const char* NAME = "Ragdolls40WithStayHandlers";
};

long long contactNotices = 0;
bool posesDiffered = false;

template <class F>
void ForPyramid(F&& box) {
  for (int row = 0; row < PYRAMID_ROWS; ++row) {
    const int count = PYRAMID_ROWS - row;
    for (int i = 0; i < count; ++i) box(Vec2{(i - (count - 1) * 0.5f) * 1.05f, 0.5f + row * 1.0f});
  }
}

Vec2 GridPoint(int x, int y) {
  return {x * 0.5f, 20.0f - y * 0.5f};
}

// A ragdoll standing upright around its parent's origin. Every length is a sum of halves, quarters
// and eighths, so positions add up exactly on both sides.
struct Bone {
  const char* name;
  int parent;  // the bone its hinge joins, -1 for none
  Vec2 at;     // centre, relative to the ragdoll
  Vec2 size;
  bool capsule;  // vertical capsule, else a box
  Vec2 anchor;   // hinge, in the bone's own space
  float lower;   // hinge limits, degrees
  float upper;
};
constexpr int BONES = 10;
constexpr Bone RAGDOLL[BONES] = {
    {"Torso", -1, {0.0f, 0.0f}, {0.5f, 0.75f}, false, {}, 0.0f, 0.0f},
    {"Head", 0, {0.0f, 0.625f}, {0.375f, 0.375f}, true, {0.0f, -0.25f}, -30.0f, 30.0f},
    {"UpperArmL", 0, {-0.375f, 0.125f}, {0.125f, 0.375f}, true, {0.0f, 0.1875f}, -90.0f, 90.0f},
    {"LowerArmL", 2, {-0.375f, -0.3125f}, {0.125f, 0.375f}, true, {0.0f, 0.1875f}, -120.0f, 0.0f},
    {"UpperArmR", 0, {0.375f, 0.125f}, {0.125f, 0.375f}, true, {0.0f, 0.1875f}, -90.0f, 90.0f},
    {"LowerArmR", 4, {0.375f, -0.3125f}, {0.125f, 0.375f}, true, {0.0f, 0.1875f}, 0.0f, 120.0f},
    {"UpperLegL", 0, {-0.125f, -0.6875f}, {0.1875f, 0.5f}, true, {0.0f, 0.25f}, -60.0f, 90.0f},
    {"LowerLegL", 6, {-0.125f, -1.25f}, {0.1875f, 0.5f}, true, {0.0f, 0.25f}, -120.0f, 0.0f},
    {"UpperLegR", 0, {0.125f, -0.6875f}, {0.1875f, 0.5f}, true, {0.0f, 0.25f}, -90.0f, 60.0f},
    {"LowerLegR", 8, {0.125f, -1.25f}, {0.1875f, 0.5f}, true, {0.0f, 0.25f}, 0.0f, 120.0f},
};

// Eight to a row, each row shifted so the ragdolls land on the ones below; every torso is thrown
// with its own spin so they tumble apart.
struct Throw {
  Vec2 at;
  Vec2 velocity;
  float spin;  // degrees per second
};
Throw RagdollThrow(int i) {
  const int col = i % 8, row = i / 8;
  const float x = (col - 3.5f) * 1.25f + (row % 2) * 0.625f;
  const float y = 2.0f + row * 2.5f;
  const float side = (i % 2) ? -1.0f : 1.0f;
  return {{x, y}, {side * 1.5f, 0.0f}, side * (90.0f + 45.0f * (i % 4))};
}

// Engine side -----------------------------------------------------------------------------------------

class ContactCounter : public Component {
 public:
  void OnContactBegin(const Contact2D& c) override { contactNotices += c.pointCount + 1; }
  void OnContactEnd(const Contact2D&) override { ++contactNotices; }
};

class StayCounter : public ContactCounter {
 public:
  void OnContactStay(const Contact2D& c) override { contactNotices += c.pointCount; }
};

struct EngineScene {
  EngineScene() {
    scene = std::make_unique<Scene>();
    loop = std::make_unique<FrameLoop>(*scene);
    PhysicsWorld::Of(*scene);
  }
  // Fields are set before the object is born, so every body, shape and joint is made once.
  GameObject* Begin(const char* name, Vec2 p, GameObject* parent = nullptr) {
    GameObject* o = scene->CreateObjectDeferred(name, parent);
    o->GetTransform().SetLocalPosition(Vec3(p));
    return o;
  }
  GameObject* Box(Vec2 p, Vec2 size, bool dynamic, Notices notices) {
    GameObject* o = Begin("Box", p);
    if (dynamic) o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>()->size = size;
    AddHandler(o, notices);
    scene->FinishCreation(o);
    return o;
  }
  static void AddHandler(GameObject* o, Notices notices) {
    if (notices == Notices::BeginEnd) o->AddComponent<ContactCounter>();
    if (notices == Notices::WithStay) o->AddComponent<StayCounter>();
  }
  static HingeJoint2D* Hinge(GameObject* o, Rigidbody2D* connected) {
    auto* hinge = o->AddComponent<HingeJoint2D>();
    hinge->connectedBody = connected;
    return hinge;
  }
  EngineContext context;  // fresh clock and tables; ends after the scene
  std::unique_ptr<Scene> scene;
  std::unique_ptr<FrameLoop> loop;
};

void BuildEnginePyramid(EngineScene& s, Notices notices) {
  s.Box({0, -0.5f}, {100, 1}, false, Notices::None);
  ForPyramid([&](Vec2 p) { s.Box(p, {1, 1}, true, notices); });
}

void BuildEngineGrid(EngineScene& s) {
  std::vector<Rigidbody2D*> bodies(GRID * GRID);
  for (int y = 0; y < GRID; ++y)
    for (int x = 0; x < GRID; ++x) {
      GameObject* o = s.Begin("Link", GridPoint(x, y));
      bodies[y * GRID + x] = o->AddComponent<Rigidbody2D>();
      o->AddComponent<BoxCollider2D>()->size = {0.3f, 0.3f};
      EngineScene::Hinge(o,
                         y == 0 ? nullptr : bodies[(y - 1) * GRID + x]);  // the top row hangs from the world
      if (x > 0) EngineScene::Hinge(o, bodies[y * GRID + x - 1]);
      s.scene->FinishCreation(o);
    }
}

void BuildEngineRagdoll(EngineScene& s, const Throw& t, Notices notices) {
  GameObject* root = s.Begin("Ragdoll", t.at);
  Rigidbody2D* bodies[BONES];
  for (int i = 0; i < BONES; ++i) {
    const Bone& bone = RAGDOLL[i];
    GameObject* o = s.Begin(bone.name, bone.at, root);
    bodies[i] = o->AddComponent<Rigidbody2D>();
    if (bone.capsule)
      o->AddComponent<CapsuleCollider2D>()->size = bone.size;
    else
      o->AddComponent<BoxCollider2D>()->size = bone.size;
    if (bone.parent >= 0) {
      HingeJoint2D* hinge = EngineScene::Hinge(o, bodies[bone.parent]);
      hinge->anchor = bone.anchor;
      hinge->useLimits = true;
      hinge->limits = {bone.lower, bone.upper};
    }
    EngineScene::AddHandler(o, notices);
  }
  s.scene->FinishCreation(root);
  bodies[0]->SetVelocity(t.velocity);
  bodies[0]->SetAngularVelocity(t.spin);
}

template <class S>
std::unique_ptr<EngineScene> MakeEngine() {
  auto s = std::make_unique<EngineScene>();
  if constexpr (S::LAYOUT == Layout::HingeGrid) {
    BuildEngineGrid(*s);
  } else if constexpr (S::LAYOUT == Layout::Pyramid) {
    BuildEnginePyramid(*s, S::NOTICES);
  } else {
    s->Box({0, -0.5f}, {100, 1}, false, Notices::None);
    for (int i = 0; i < S::RAGDOLLS; ++i) BuildEngineRagdoll(*s, RagdollThrow(i), S::NOTICES);
  }
  s->loop->RunFrame(0.0f);  // first-frame starts
  return s;
}

// `FRAMES`: whole engine frames (every component's PhysicsTick, Tick and LateTick as well), else the
// physics world's fixed step alone.
template <bool FRAMES>
inline void EngineStep(EngineScene& s) {
  if constexpr (FRAMES)
    s.loop->RunFrame(DT);
  else
    PhysicsWorld::Of(*s.scene).FixedStep(DT);
}

template <class S, bool FRAMES>
[[gnu::noinline, gnu::no_icf]] void EngineWindow(EngineScene& s) {
  for (int i = 0; i < WINDOW; ++i) EngineStep<FRAMES>(s);
}

// Raw side --------------------------------------------------------------------------------------------

class RawListener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* c) override { begun.push_back(c); }
  void EndContact(b2Contact*) override { ++ended; }
  std::vector<b2Contact*> begun;
  int ended = 0;
};

// The same Box2D calls in the same order as the engine makes them: an empty static body for joints
// to the world first, polygons through Set with the corners in the engine's order, a mass of 1 kept
// about the centre of mass.
struct RawScene {
  RawScene() : world(b2Vec2(0.0f, -9.81f)) {
    b2BodyDef def;
    anchor = world.CreateBody(&def);
  }
  b2Body* Body(Vec2 p, bool dynamic) {
    b2BodyDef def;
    def.type = dynamic ? b2_dynamicBody : b2_staticBody;
    def.position.Set(p.x, p.y);
    if (dynamic) def.angularDamping = DAMPING;
    b2Body* body = world.CreateBody(&def);
    if (dynamic) moving.push_back(body);
    return body;
  }
  static void AddFixture(b2Body* body, const b2Shape& shape) {
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1.0f;
    fd.friction = FRICTION;
    body->CreateFixture(&fd);
  }
  static void AddBox(b2Body* body, Vec2 half, float centreY = 0.0f) {
    const b2Vec2 corners[4] = {{-half.x, centreY - half.y},
                               {half.x, centreY - half.y},
                               {half.x, centreY + half.y},
                               {-half.x, centreY + half.y}};
    b2PolygonShape shape;
    shape.Set(corners, 4);
    AddFixture(body, shape);
  }
  static void AddCircle(b2Body* body, float centreY, float radius) {
    b2CircleShape shape;
    shape.m_p.Set(0.0f, centreY);
    shape.m_radius = radius;
    AddFixture(body, shape);
  }
  static void AddCapsule(b2Body* body, Vec2 size) {
    const float radius = size.x * 0.5f;
    const float straight = std::max(0.0f, size.y - size.x);
    if (straight > 0.0f) {
      AddBox(body, {radius, straight * 0.5f});
      AddCircle(body, straight * 0.5f, radius);
      AddCircle(body, -straight * 0.5f, radius);
    } else {
      AddCircle(body, 0.0f, std::max(radius, size.y * 0.5f));
    }
  }
  static void UnitMass(b2Body* body) {
    b2MassData md;
    body->GetMassData(&md);
    const float offset2 = b2Dot(md.center, md.center);
    md.I = (md.I - md.mass * offset2) * (1.0f / md.mass) + offset2;
    md.mass = 1.0f;
    body->SetMassData(&md);
  }
  b2Body* Box(Vec2 p, Vec2 size, bool dynamic) {
    b2Body* body = Body(p, dynamic);
    AddBox(body, size * 0.5f);
    if (dynamic) UnitMass(body);
    return body;
  }
  b2RevoluteJoint* Pin(b2Body* a, b2Body* b, Vec2 at) {
    b2RevoluteJointDef def;
    def.Initialize(a, b, b2Vec2(at.x, at.y));
    return static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
  }
  b2World world;
  b2Body* anchor = nullptr;
  std::vector<b2Body*> moving;  // creation order, as the engine hashes them
  RawListener listener;
};

void BuildRawRagdoll(RawScene& s, const Throw& t) {
  b2Body* bodies[BONES];
  for (int i = 0; i < BONES; ++i) {
    const Bone& bone = RAGDOLL[i];
    b2Body* body = bodies[i] = s.Body(t.at + bone.at, true);
    if (bone.capsule)
      RawScene::AddCapsule(body, bone.size);
    else
      RawScene::AddBox(body, bone.size * 0.5f);
    RawScene::UnitMass(body);
    if (bone.parent >= 0) {
      b2RevoluteJointDef def;
      def.Initialize(bodies[bone.parent], body, body->GetWorldPoint(b2Vec2(bone.anchor.x, bone.anchor.y)));
      def.enableLimit = true;
      def.lowerAngle = bone.lower * DEG2RAD;
      def.upperAngle = bone.upper * DEG2RAD;
      s.world.CreateJoint(&def);
    }
  }
  bodies[0]->SetLinearVelocity(b2Vec2(t.velocity.x, t.velocity.y));
  bodies[0]->SetAngularVelocity(t.spin * DEG2RAD);
}

template <class S>
std::unique_ptr<RawScene> MakeRaw() {
  auto s = std::make_unique<RawScene>();
  if constexpr (S::LAYOUT == Layout::HingeGrid) {
    std::vector<b2Body*> bodies(GRID * GRID);
    for (int y = 0; y < GRID; ++y)
      for (int x = 0; x < GRID; ++x) {
        const Vec2 p = GridPoint(x, y);
        b2Body* b = bodies[y * GRID + x] = s->Box(p, {0.3f, 0.3f}, true);
        s->Pin(y == 0 ? s->anchor : bodies[(y - 1) * GRID + x], b, p);
        if (x > 0) s->Pin(bodies[y * GRID + x - 1], b, p);
      }
  } else if constexpr (S::LAYOUT == Layout::Pyramid) {
    s->Box({0, -0.5f}, {100, 1}, false);
    ForPyramid([&](Vec2 p) { s->Box(p, {1, 1}, true); });
  } else {
    s->Box({0, -0.5f}, {100, 1}, false);
    for (int i = 0; i < S::RAGDOLLS; ++i) BuildRawRagdoll(*s, RagdollThrow(i));
  }
  if constexpr (S::NOTICES != Notices::None) s->world.SetContactListener(&s->listener);
  return s;
}

// What a game needs from contacts without the engine: both sides told of begins and ends, and of
// stays when it listens for them.
template <Notices N>
void RawDispatch(RawScene& s) {
  for (b2Contact* c : s.listener.begun) {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    contactNotices += 2 * (c->GetManifold()->pointCount + 1);
  }
  s.listener.begun.clear();
  contactNotices += 2 * s.listener.ended;
  s.listener.ended = 0;
  if constexpr (N != Notices::WithStay) return;
  for (b2Contact* c = s.world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    if (!c->GetFixtureA()->GetBody()->IsAwake() && !c->GetFixtureB()->GetBody()->IsAwake()) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    contactNotices += 2 * c->GetManifold()->pointCount;
  }
}

template <class S>
inline void RawStep(RawScene& s) {
  s.world.Step(DT, PhysicsWorld::VELOCITY_ITERATIONS, PhysicsWorld::POSITION_ITERATIONS);
  if constexpr (S::NOTICES != Notices::None) RawDispatch<S::NOTICES>(s);
}

template <class S>
[[gnu::noinline, gnu::no_icf]] void RawWindow(RawScene& s) {
  for (int i = 0; i < WINDOW; ++i) RawStep<S>(s);
}

// The engine's replay hash over the raw bodies: position and angle of each moving body in the order
// they were made.
std::uint64_t PoseHash(const std::vector<b2Body*>& bodies) {
  engine::PoseHash hash;
  for (const b2Body* body : bodies) {
    hash.Mix(body->GetTransform().p.x);
    hash.Mix(body->GetTransform().p.y);
    hash.Mix(body->GetAngle());
  }
  return hash.Value();
}

// Benchmarks ------------------------------------------------------------------------------------------

template <class S>
std::uint64_t RawPoses() {
  static const std::uint64_t poses = [] {
    std::unique_ptr<RawScene> s = MakeRaw<S>();
    RawWindow<S>(*s);
    return PoseHash(s->moving);
  }();
  return poses;
}

void ReportDifference(benchmark::State& state, const std::string& name, std::uint64_t engine,
                      std::uint64_t raw) {
  posesDiffered = true;
  char message[160];
  std::snprintf(message, sizeof message, "%s: engine and raw poses differ after %d steps (%016llx, %016llx)",
                name.c_str(), WINDOW, static_cast<unsigned long long>(engine),
                static_cast<unsigned long long>(raw));
  std::fprintf(stderr, "error: %s\n", message);
  state.SkipWithError(message);
}

// A scene settles as it runs, so the cost of a step depends on how far it has run: each side runs the
// same stretch of WINDOW steps from the start, over again as often as the flags ask, rebuilding outside
// the timing.
template <class S, bool FRAMES>
void RunEngine(benchmark::State& state) {
  Log::SetQuiet(true);
  {
    std::unique_ptr<EngineScene> check = MakeEngine<S>();
    EngineWindow<S, FRAMES>(*check);
    const std::uint64_t poses = PhysicsWorld::Of(*check->scene).TransformHash();
    if (poses != RawPoses<S>()) {
      ReportDifference(state, std::string(FRAMES ? "EngineFrames/" : "Engine/") + S::NAME, poses,
                       RawPoses<S>());
      return;
    }
  }
  std::unique_ptr<EngineScene> s = MakeEngine<S>();
  int step = 0;
  for (auto _ : state) {
    EngineStep<FRAMES>(*s);
    if (++step == WINDOW) {
      state.PauseTiming();
      s.reset();
      s = MakeEngine<S>();
      step = 0;
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(contactNotices);
}

template <class S>
void RunRaw(benchmark::State& state) {
  RawPoses<S>();  // the reference every engine run is held to
  std::unique_ptr<RawScene> s = MakeRaw<S>();
  int step = 0;
  for (auto _ : state) {
    RawStep<S>(*s);
    if (++step == WINDOW) {
      state.PauseTiming();
      s.reset();
      s = MakeRaw<S>();
      step = 0;
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(contactNotices);
}

std::vector<std::string> names;

template <class S>
void Register() {
  names.push_back(S::NAME);
  const std::string name = S::NAME;
  // Iterations and repetitions come from the --benchmark_* flags.
  benchmark::RegisterBenchmark(("Engine/" + name).c_str(), RunEngine<S, false>)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("EngineFrames/" + name).c_str(), RunEngine<S, true>)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("Raw/" + name).c_str(), RunRaw<S>)->Unit(benchmark::kMicrosecond);
}

// Keeps each benchmark's time per step: the median of its repetitions when it is repeated.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const std::string& name = r.run_name.function_name;
      if (r.aggregate_name == "median") {
        medians[name] = r.GetAdjustedRealTime();
        fromMedian.insert(name);
      } else if (r.aggregate_name.empty() && !fromMedian.count(name)) {
        medians[name] = r.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
  std::set<std::string> fromMedian;
};

}  // namespace

int main(int argc, char** argv) {
  Register<Pyramid820>();
  Register<HingeGrid40x40>();
  Register<Pyramid820WithHandlers>();
  Register<Ragdolls5>();
  Register<Ragdolls5WithHandlers>();
  Register<Ragdolls5WithStayHandlers>();
  Register<Ragdolls40>();
  Register<Ragdolls40WithHandlers>();
  Register<Ragdolls40WithStayHandlers>();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const std::string& name : names) {
    auto raw = reporter.medians.find("Raw/" + name);
    if (raw == reporter.medians.end() || raw->second <= 0.0) continue;
    for (const char* side : {"Engine/", "EngineFrames/"}) {
      auto e = reporter.medians.find(side + name);
      if (e != reporter.medians.end())
        std::printf("ratio %-14s/raw %-28s %.3f\n", side, name.c_str(), e->second / raw->second);
    }
  }
  benchmark::Shutdown();
  if (posesDiffered) {
    std::fprintf(stderr, "error: the engine and raw sides did not simulate the same world\n");
    return 1;
  }
  return 0;
}
