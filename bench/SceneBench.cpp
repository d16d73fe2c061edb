/*
 * Measures what a frame costs when it has many ticking objects: the scene is filled once, then the
 * loop runs frame after frame, calling Spinner's Tick through the engine.
 */
#include <benchmark/benchmark.h>

#include "engine/EngineContext.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Tick() override { angle += engine::Time::DeltaTime(); }
  float angle = 0.0f;
};

// One frame of 10,000 objects with one ticking component each: the cost of dispatch per object.
void BM_FrameOfTenThousandTicks(benchmark::State& state) {
  engine::EngineContext context;
  engine::Scene scene;
  engine::FrameLoop loop(scene);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) scene.CreateObject("o")->AddComponent<Spinner>();
  // Run once untimed, so that anything only the first frame does stays out of the figures.
  loop.RunFrame(1.0f / 60.0f);
  for (auto _ : state) loop.RunFrame(1.0f / 60.0f);
  // Frames times objects, giving a rate per object.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfTenThousandTicks)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
