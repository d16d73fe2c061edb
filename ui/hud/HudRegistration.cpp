/*
 * Describes the HUD's types to the component registry by pairing text names with member pointers.
 * One entry point calls a helper for each group of related types, then registers the boss panel
 * and the room controller itself. Fields expose data members and operations expose methods, and
 * what is left out here can be reached from C++ only. A new component or field needs an entry here
 * to be known to the registry under a name.
 */
#include "ui/hud/HudRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/hud/BulletSprites.h"
#include "ui/hud/CoinTrail.h"
#include "ui/hud/CoinsCounter.h"
#include "ui/hud/GameRoomUIController.h"
#include "ui/hud/UI_BossFightPanel.h"
#include "ui/hud/UI_BossHealth.h"
#include "ui/hud/UI_Bullet.h"
#include "ui/hud/UI_BulletsList.h"
#include "ui/hud/UI_LevelStatus.h"
#include "ui/hud/UI_LevelStatusList.h"

namespace {

// The string is the registered name and the pointer is the member it reaches. Renaming a C++
// member therefore only needs the pointer changed, while changing the string changes the name that
// users of the registry must ask for.
void RegisterAmmunitionRow(engine::ComponentRegistry& r) {
  // BulletSprites is plain data and not a component, so it is declared as a record and has no
  // operations.
  r.Record<BulletSprites>("BulletSprites")
      .Field("gameMode", &BulletSprites::gameMode)
      .Field("shadowBulletSprite", &BulletSprites::shadowBulletSprite)
      .Field("normalBulletSprite", &BulletSprites::normalBulletSprite);
  // SetSprites is not exposed, since the list dresses its icons from C++ as it creates them.
  r.Register<UI_Bullet>("UI_Bullet")
      .Field("shadowImage", &UI_Bullet::shadowImage)
      .Field("bulletImage", &UI_Bullet::bulletImage)
      .Operation("UseBullet", &UI_Bullet::UseBullet)
      .Operation("RestoreBullet", &UI_Bullet::RestoreBullet);
  // bulletPrefab and bulletsListTransform must both be set, or the list creates no icons. The
  // value given for startingSpacing is replaced by the layout group's own spacing when the sprites
  // are initialized, provided a layout group is set.
  r.Register<UI_BulletsList>("UI_BulletsList")
      .Field("bulletPrefab", &UI_BulletsList::bulletPrefab)
      .Field("bulletsListTransform", &UI_BulletsList::bulletsListTransform)
      .Field("layoutGroup", &UI_BulletsList::layoutGroup)
      .Field("unmodifiedNumber", &UI_BulletsList::unmodifiedNumber)
      .Field("startingSpacing", &UI_BulletsList::startingSpacing)
      .Field("spacingPerExceed", &UI_BulletsList::spacingPerExceed)
      .Operation("UseBullet", &UI_BulletsList::UseBullet)
      .Operation("MaxNormalBullets", &UI_BulletsList::MaxNormalBullets)
      .Operation("ClearBullets", &UI_BulletsList::ClearBullets)
      .Operation("UpdateSpacing", &UI_BulletsList::UpdateSpacing);
}

// Shares the entries common to the stage dots and the boss health, which derives from them. The
// builder is returned so that a caller can chain further entries for its own type.
template <class T>
engine::TypeBuilder<T> WithDots(engine::TypeBuilder<T> b) {
  // For UI_BossHealth, names such as &T::Initialize find the inherited members, so their pointer
  // type belongs to UI_LevelStatusList and converts implicitly to the derived class.
  return b.Field("LevelStatusPrefab", &T::LevelStatusPrefab)
      .Operation("Initialize", &T::Initialize)
      .Operation("SetLevelAsActive", &T::SetLevelAsActive)
      .Operation("RefreshStatusList", &T::RefreshStatusList);
}

void RegisterStatusRows(engine::ComponentRegistry& r) {
  r.Register<UI_LevelStatus>("UI_LevelStatus")
      .Field("CompletedImage", &UI_LevelStatus::CompletedImage)
      .Field("ActiveImage", &UI_LevelStatus::ActiveImage)
      .Operation("SetActive", &UI_LevelStatus::SetActive)
      .Operation("SetCompleted", &UI_LevelStatus::SetCompleted);
  WithDots(r.Register<UI_LevelStatusList>("UI_LevelStatusList"));
  // The health row gets the dots' entries first and then the two operations it adds.
  WithDots(r.Register<UI_BossHealth>("UI_BossHealth"))
      .Operation("MaxHealth", &UI_BossHealth::MaxHealth)
      .Operation("RemoveHealth", &UI_BossHealth::RemoveHealth);
}

void RegisterCoins(engine::ComponentRegistry& r) {
  // The modifiers, caps and gain are tuning values that the counter reads but does not change.
  // rotationDelay and scaleDelay are running timers: each coin resets them to fixed constants, so
  // a value set here matters only until the first coin.
  r.Register<CoinsCounter>("CoinsCounter")
      .Field("plankScaleRetractModifier", &CoinsCounter::plankScaleRetractModifier)
      .Field("imageScaleRetractModifier", &CoinsCounter::imageScaleRetractModifier)
      .Field("plankRotationRetractModifier", &CoinsCounter::plankRotationRetractModifier)
      .Field("plankMaxScale", &CoinsCounter::plankMaxScale)
      .Field("imageMaxScale", &CoinsCounter::imageMaxScale)
      .Field("plankMaxAngle", &CoinsCounter::plankMaxAngle)
      .Field("angleGain", &CoinsCounter::angleGain)
      .Field("plankScaleModifier", &CoinsCounter::plankScaleModifier)
      .Field("imageScaleModifier", &CoinsCounter::imageScaleModifier)
      .Field("rotationDelay", &CoinsCounter::rotationDelay)
      .Field("scaleDelay", &CoinsCounter::scaleDelay)
      .Field("CounterPlank", &CoinsCounter::CounterPlank)
      .Field("CounterImage", &CoinsCounter::CounterImage)
      .Field("CounterText", &CoinsCounter::CounterText)
      .Operation("IncrementCounter", &CoinsCounter::IncrementCounter)
      .Operation("UpdateCounter", &CoinsCounter::UpdateCounter);
  // maxDistanceDelta is the speed before the random jitter, which is added to it at creation. The
  // jitter ranges and the fade time are compile-time constants and so have no entries.
  r.Register<CoinTrail>("CoinTrail")
      .Field("maxDistanceDelta", &CoinTrail::maxDistanceDelta)
      .Operation("SetRandomValues", &CoinTrail::SetRandomValues)
      .Operation("DestroyTrail", &CoinTrail::DestroyTrail);
}

}  // namespace

void RegisterHudComponents(engine::ComponentRegistry& registry) {
  RegisterAmmunitionRow(registry);
  RegisterStatusRows(registry);
  RegisterCoins(registry);
  // Has no fields or operations: its timings are constants and it finds the boss itself on its
  // first frame.
  registry.Register<UI_BossFightPanel>("UI_BossFightPanel");
  // bulletsAndStatusInstance is overwritten at creation when the rows are enabled and their
  // template is available. The two initialize methods are left out, so setting up the rows is done
  // from C++.
  registry.Register<GameRoomUIController>("GameRoomUIController")
      .Field("showBulletsAndStatusList", &GameRoomUIController::showBulletsAndStatusList)
      .Field("BulletsAndStatusList", &GameRoomUIController::BulletsAndStatusList)
      .Field("exitButton", &GameRoomUIController::exitButton)
      .Field("restartButton", &GameRoomUIController::restartButton)
      .Field("bulletsAndStatusInstance", &GameRoomUIController::bulletsAndStatusInstance)
      .Operation("OnRestart", &GameRoomUIController::OnRestart)
      .Operation("OnBackToMainMenu", &GameRoomUIController::OnBackToMainMenu);
}
