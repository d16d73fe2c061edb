// The same scenes stepped through the engine and with Box2D alone; prints engine/raw time ratios.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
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

long long contactNotices = 0;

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

// Engine side -----------------------------------------------------------------------------------------

class ContactCounter : public Component {
 public:
  void OnContactBegin(const Contact2D& c) override { contactNotices += c.pointCount + 1; }
  void OnContactStay(const Contact2D& c) override { contactNotices += c.pointCount; }
  void OnContactEnd(const Contact2D&) override { ++contactNotices; }
};

struct EngineScene {
  EngineScene() {
    scene = std::make_unique<Scene>();
    loop = std::make_unique<FrameLoop>(*scene);
    PhysicsWorld::Of(*scene);
  }
  GameObject* Make(Vec2 p, Vec2 size, bool dynamic) {
    GameObject* o = scene->CreateObject("Box");
    o->GetTransform().SetPosition(Vec3(p));
    if (dynamic) o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    return o;
  }
  EngineContext context;  // fresh clock and tables; ends after the scene
  std::unique_ptr<Scene> scene;
  std::unique_ptr<FrameLoop> loop;
};

void BuildEnginePyramid(EngineScene& s, bool handlers) {
  s.Make({0, -0.5f}, {100, 1}, false);
  ForPyramid([&](Vec2 p) {
    GameObject* o = s.Make(p, {1, 1}, true);
    if (handlers) o->AddComponent<ContactCounter>();
  });
}

void BuildEngineGrid(EngineScene& s) {
  std::vector<Rigidbody2D*> bodies(GRID * GRID);
  for (int y = 0; y < GRID; ++y)
    for (int x = 0; x < GRID; ++x) {
      GameObject* o = s.Make(GridPoint(x, y), {0.3f, 0.3f}, true);
      bodies[y * GRID + x] = o->GetComponent<Rigidbody2D>();
      if (y == 0) {
        o->AddComponent<HingeJoint2D>();  // pinned to the world
      } else {
        o->AddComponent<HingeJoint2D>()->SetConnectedBody(bodies[(y - 1) * GRID + x]);
      }
      if (x > 0) o->AddComponent<HingeJoint2D>()->SetConnectedBody(bodies[y * GRID + x - 1]);
    }
}

// `frames`: whole engine frames (every component's PhysicsTick, Tick and LateTick as well), else the
// physics world's fixed step alone.
std::unique_ptr<EngineScene> MakeEngine(int kind) {
  auto s = std::make_unique<EngineScene>();
  if (kind == 1)
    BuildEngineGrid(*s);
  else
    BuildEnginePyramid(*s, kind == 2);
  s->loop->RunFrame(0.0f);  // first-frame starts
  return s;
}

// A scene settles as it runs, so the cost of a step depends on how far it has run: each side runs the
// same stretch of WINDOW steps from the start, over again as often as the flags ask, rebuilding outside
// the timing.
void RunEngine(benchmark::State& state, int kind, bool frames) {
  Log::SetQuiet(true);
  std::unique_ptr<EngineScene> s = MakeEngine(kind);
  int step = 0;
  for (auto _ : state) {
    if (frames)
      s->loop->RunFrame(DT);
    else
      PhysicsWorld::Of(*s->scene).FixedStep(DT);
    if (++step == WINDOW) {
      state.PauseTiming();
      s.reset();
      s = MakeEngine(kind);
      step = 0;
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(contactNotices);
}

// Raw side --------------------------------------------------------------------------------------------

class RawListener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* c) override { begun.push_back(c); }
  void EndContact(b2Contact*) override { ++ended; }
  std::vector<b2Contact*> begun;
  int ended = 0;
};

struct RawScene {
  RawScene() : world(b2Vec2(0.0f, -9.81f)) {}
  b2Body* Make(Vec2 p, Vec2 size, bool dynamic) {
    b2BodyDef def;
    def.type = dynamic ? b2_dynamicBody : b2_staticBody;
    def.position.Set(p.x, p.y);
    def.angularDamping = 0.05f;  // the engine's default
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1.0f;
    fd.friction = 0.4f;
    body->CreateFixture(&fd);
    b2MassData md;
    body->GetMassData(&md);
    md.I *= 1.0f / md.mass;
    md.mass = 1.0f;
    if (dynamic) body->SetMassData(&md);
    return body;
  }
  void Pin(b2Body* a, b2Body* b, Vec2 at) {
    b2RevoluteJointDef def;
    def.Initialize(a, b, b2Vec2(at.x, at.y));
    world.CreateJoint(&def);
  }
  b2World world;
  RawListener listener;
};

// What a game needs from contacts without the engine: both sides told of begins, stays and ends.
void RawDispatch(RawScene& s) {
  for (b2Contact* c : s.listener.begun) {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    contactNotices += 2 * (c->GetManifold()->pointCount + 1);
  }
  s.listener.begun.clear();
  contactNotices += 2 * s.listener.ended;
  s.listener.ended = 0;
  for (b2Contact* c = s.world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    if (!c->GetFixtureA()->GetBody()->IsAwake() && !c->GetFixtureB()->GetBody()->IsAwake()) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    contactNotices += 2 * c->GetManifold()->pointCount;
  }
}

std::unique_ptr<RawScene> MakeRaw(int kind) {
  auto s = std::make_unique<RawScene>();
  if (kind == 1) {
    std::vector<b2Body*> bodies(GRID * GRID);
    b2BodyDef groundDef;
    b2Body* ground = s->world.CreateBody(&groundDef);
    for (int y = 0; y < GRID; ++y)
      for (int x = 0; x < GRID; ++x) {
        b2Body* b = s->Make(GridPoint(x, y), {0.3f, 0.3f}, true);
        bodies[y * GRID + x] = b;
        Vec2 p = GridPoint(x, y);
        s->Pin(y == 0 ? ground : bodies[(y - 1) * GRID + x], b, p);
        if (x > 0) s->Pin(bodies[y * GRID + x - 1], b, p);
      }
  } else {
    s->Make({0, -0.5f}, {100, 1}, false);
    ForPyramid([&](Vec2 p) { s->Make(p, {1, 1}, true); });
  }
  if (kind == 2) s->world.SetContactListener(&s->listener);
  return s;
}

void RunRaw(benchmark::State& state, int kind) {
  std::unique_ptr<RawScene> s = MakeRaw(kind);
  int step = 0;
  for (auto _ : state) {
    s->world.Step(DT, 8, 3);
    if (kind == 2) RawDispatch(*s);
    if (++step == WINDOW) {
      state.PauseTiming();
      s.reset();
      s = MakeRaw(kind);
      step = 0;
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(contactNotices);
}

const char* NAMES[] = {"Pyramid820", "HingeGrid40x40", "Pyramid820WithHandlers"};
const char* SIDES[] = {"Engine/", "EngineFrames/", "Raw/"};

// Keeps each benchmark's time per step: the median of its repetitions when it is repeated.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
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
  for (int kind = 0; kind < 3; ++kind) {
    for (int side = 0; side < 3; ++side) {
      std::string name = std::string(SIDES[side]) + NAMES[kind];
      auto* b = benchmark::RegisterBenchmark(name.c_str(), [kind, side](benchmark::State& st) {
        side == 2 ? RunRaw(st, kind) : RunEngine(st, kind, side == 1);
      });
      b->Unit(benchmark::kMicrosecond);  // iterations and repetitions come from --benchmark_* flags
    }
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* name : NAMES) {
    auto raw = reporter.medians.find(std::string("Raw/") + name);
    if (raw == reporter.medians.end() || raw->second <= 0.0) continue;
    for (const char* side : {"Engine/", "EngineFrames/"}) {
      auto e = reporter.medians.find(std::string(side) + name);
      if (e != reporter.medians.end())
        std::printf("ratio %-14s/raw %-24s %.3f\n", side, name, e->second / raw->second);
    }
  }
  benchmark::Shutdown();
  return 0;
}
