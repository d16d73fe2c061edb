/*
 * Fills one component registry by passing it to the register function of each area in turn. Data
 * names components by type, so this has to run before anything is built from data: Game::Start
 * calls it ahead of the first scene, and the level benchmark ahead of its first template.
 */
#include "app/GameRegistration.h"

#include "core/CoreRegistration.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "gameplay/achievements/AchievementTrackersRegistration.h"
#include "gameplay/bonus/BonusRegistration.h"
#include "gameplay/bosses/BossesRegistration.h"
#include "gameplay/bosses/StagedBossesRegistration.h"
#include "gameplay/devtools/DevtoolsGameRegistration.h"
#include "gameplay/enemies/EnemiesRegistration.h"
#include "gameplay/gym/PowersRegistration.h"
#include "gameplay/player/PlayerRegistration.h"
#include "gameplay/props/PropsRegistration.h"
#include "gameplay/room/RoomRegistration.h"
#include "meta/achievements/AchievementsRegistration.h"
#include "meta/gym/GymRegistration.h"
#include "meta/skins/SkinsRegistration.h"
#include "services/ads/AdsRegistration.h"
#include "services/analytics/AnalyticsRegistration.h"
#include "services/consent/ConsentRegistration.h"
#include "services/devtools/DevtoolsRegistration.h"
#include "services/houseads/HouseAdsRegistration.h"
#include "services/notifications/NotificationsRegistration.h"
#include "ui/UiRegistration.h"

// A new list needs both its header above and a call here. Leaving out the call still compiles, but
// the registry then lacks those types.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  engine::RegisterEngineComponents(registry);
  RegisterCoreComponents(registry);
  RegisterPlayerComponents(registry);
  RegisterEnemiesComponents(registry);
  RegisterBossesComponents(registry);
  RegisterStagedBossesComponents(registry);
  RegisterPropsComponents(registry);
  RegisterRoomComponents(registry);
  RegisterBonusComponents(registry);
  RegisterSkinsComponents(registry);
  RegisterGymComponents(registry);
  // Separate from the list above it: that one belongs to meta/gym, this one to gameplay/gym.
  RegisterPowersComponents(registry);
  RegisterAchievementsComponents(registry);
  RegisterAchievementTrackersComponents(registry);
  RegisterConsentComponents(registry);
  RegisterAdsComponents(registry);
  RegisterAnalyticsComponents(registry);
  RegisterNotificationsComponents(registry);
  RegisterHouseAdsComponents(registry);
  RegisterDevtoolsComponents(registry);
  // The gameplay/devtools list, apart from the services/devtools one before it.
  RegisterDevtoolsGameComponents(registry);
  RegisterScreenComponents(registry);
}
