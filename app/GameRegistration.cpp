#include "app/GameRegistration.h"

#include "core/CoreRegistration.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "gameplay/enemies/EnemiesRegistration.h"
#include "gameplay/player/PlayerRegistration.h"
#include "gameplay/props/PropsRegistration.h"
#include "meta/skins/SkinsRegistration.h"
#include "services/ads/AdsRegistration.h"
#include "services/analytics/AnalyticsRegistration.h"
#include "services/consent/ConsentRegistration.h"
#include "ui/UiRegistration.h"
#include "ui/chests/ChestsRegistration.h"
#include "ui/hud/HudRegistration.h"
#include "ui/panels/EndPanelsRegistration.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  engine::RegisterEngineComponents(registry);
  RegisterCoreComponents(registry);
  RegisterPlayerComponents(registry);
  RegisterEnemiesComponents(registry);
  RegisterPropsComponents(registry);
  RegisterSkinsComponents(registry);
  RegisterConsentComponents(registry);
  RegisterAdsComponents(registry);
  RegisterAnalyticsComponents(registry);
  ::RegisterUiComponents(registry);  // engine has its own of this name
  RegisterChestComponents(registry);
  RegisterHudComponents(registry);
  RegisterEndPanelComponents(registry);
}
