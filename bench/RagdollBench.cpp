#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "gameplay/enemies/EnemiesRegistration.h"
#include "gameplay/enemies/Ragdoll2D.h"

namespace {

constexpr float FIXED_STEP = 0.02f;  // one physics step and one logic frame

// The game's data and components, a scene with ground to fall on.
struct Stage {
  engine::EngineContext context;
  engine::Scene scene;
  engine::FrameLoop loop{scene};

  Stage() {
    engine::Log::SetQuiet(true);  // the game's data folder is the default root
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterEnemiesComponents(registry);
    engine::InstallDataLayer();
    engine::GameObject* ground = scene.CreateObject("Ground");
    ground->GetTransform().SetPosition({0, -4.5f, 0});
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({40, 1});
  }

  Ragdoll2D* Body(engine::Vec2 at) {
    engine::GameObject* body = engine::Instantiate("Prefabs/Characters/Humanoid", nullptr, engine::Vec3(at));
    return body ? body->GetComponent<Ragdoll2D>() : nullptr;
  }
};

// Switching one standing body to a simulated one: ten bodies, colliders and hinges made at run time.
void BM_RagdollSwitchOn(benchmark::State& state) {
  Stage stage;
  Ragdoll2D* ragdoll = stage.Body({0, 0});
  if (!ragdoll) {
    state.SkipWithError("the humanoid template did not build");
    return;
  }
  for (auto _ : state) {
    ragdoll->EnableRagdoll();
    state.PauseTiming();
    ragdoll->DisableRagdoll();
    stage.loop.RunFrame(FIXED_STEP);  // the removed bodies and hinges go at the end of the frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RagdollSwitchOn)->Unit(benchmark::kMicrosecond);

// One frame while ten ragdolls fall and tumble together onto the ground; they are dropped again
// before they come to rest, so every measured frame has them in motion.
void BM_TenRagdollsFalling(benchmark::State& state) {
  Stage stage;
  std::vector<Ragdoll2D*> bodies;
  auto drop = [&] {
    for (Ragdoll2D* r : bodies) stage.scene.Destroy(&r->Object());
    bodies.clear();
    for (int i = 0; i < 10; ++i) {
      Ragdoll2D* r = stage.Body({-4.5f + i * 1.0f, 1.0f + 0.3f * (i % 3)});
      if (!r) return false;
      r->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
      r->EnableRagdoll();
      r->ApplyRootVelocity({(i % 2 ? 1.5f : -1.5f), 2.0f});
      bodies.push_back(r);
    }
    stage.loop.RunFrame(FIXED_STEP);
    return true;
  };
  if (!drop()) {
    state.SkipWithError("the humanoid template did not build");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    stage.loop.RunFrame(FIXED_STEP);
    if (++frame % 90 == 0) {
      state.PauseTiming();
      drop();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_TenRagdollsFalling)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
