// Template and scene files built with every component type the game registers.
#include <cstdint>

#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/scene/Scene.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Runs for each input, after its fresh context is made.
void RegisterEverything() {
  RegisterGameComponents(engine::ComponentRegistry::Instance());
  engine::InstallDataLayer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Declared first, so the context outlives the template and the scene, which are destroyed before
  // it.
  fuzz::FreshRun run;
  RegisterEverything();
  auto t = engine::Template::Parse("Fuzz", "Fuzz.json", fuzz::Bytes(data, size));
  if (!t) return 0;
  {
    // The inner block destroys the scene before the data folder is cleared.
    engine::Scene scene;
    if (t->IsScene())
      engine::InstantiateScene(scene, *t);
    else
      engine::Instantiate(scene, *t, nullptr, nullptr);
  }
  fuzz::ClearDataFolder();
  return 0;
}
