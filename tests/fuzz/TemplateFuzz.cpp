// Template and scene files built with every component type the game registers.
#include <cstdint>

#include "core/CoreRegistration.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/scene/Scene.h"
#include "meta/skins/SkinsRegistration.h"
#include "services/ads/AdsRegistration.h"
#include "services/analytics/AnalyticsRegistration.h"
#include "services/consent/ConsentRegistration.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void RegisterEverything() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  engine::RegisterEngineComponents(registry);
  RegisterCoreComponents(registry);
  RegisterSkinsComponents(registry);
  RegisterConsentComponents(registry);
  RegisterAdsComponents(registry);
  RegisterAnalyticsComponents(registry);
  engine::InstallDataLayer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FreshRun run;
  RegisterEverything();
  auto t = engine::Template::Parse("Fuzz", "Fuzz.json", fuzz::Bytes(data, size));
  if (!t) return 0;
  {
    engine::Scene scene;
    if (t->IsScene())
      engine::InstantiateScene(scene, *t);
    else
      engine::Instantiate(scene, *t, nullptr, nullptr);
  }
  fuzz::ClearDataFolder();
  return 0;
}
