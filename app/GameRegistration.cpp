#include "app/GameRegistration.h"

#include "core/CoreRegistration.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "meta/skins/SkinsRegistration.h"
#include "services/ads/AdsRegistration.h"
#include "services/analytics/AnalyticsRegistration.h"
#include "services/consent/ConsentRegistration.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  engine::RegisterEngineComponents(registry);
  RegisterCoreComponents(registry);
  RegisterSkinsComponents(registry);
  RegisterConsentComponents(registry);
  RegisterAdsComponents(registry);
  RegisterAnalyticsComponents(registry);
}
