#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/Ini.h"

namespace {

// A catalogue-sized file and far beyond: one section of many keys, read and listed in order.
std::string ManyKeys(int count) {
  std::string text = "[Texts]\n";
  for (int i = 0; i < count; ++i)
    text += "key" + std::to_string(i) + " = value number " + std::to_string(i) + "\n";
  return text;
}

void BM_IniLoadManyKeys(benchmark::State& state) {
  const std::string text = ManyKeys(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const engine::IniFile ini = engine::IniFile::Parse(text);
    benchmark::DoNotOptimize(ini.Names("Texts").size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IniLoadManyKeys)->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
