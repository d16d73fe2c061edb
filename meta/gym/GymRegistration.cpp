/*
 * Describes the gym's settings records to the engine's registry by pairing field names with member
 * pointers.
 */
#include "meta/gym/GymRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "meta/gym/GymSettings.h"

void RegisterGymComponents(engine::ComponentRegistry& registry) {
  // The strings stand apart from the C++ names: renaming a member leaves its string as it was, and
  // a new member is not registered here until it gets its own Field call.
  registry.Record<GymSettings>("GymSettings")
      .Field("levelsAmountToUnlockGym", &GymSettings::levelsAmountToUnlockGym)
      .Field("materialsPerOneBar", &GymSettings::materialsPerOneBar)
      .Field("teleportCooldowns", &GymSettings::teleportCooldowns)
      .Field("teleportNumberOfUses", &GymSettings::teleportNumberOfUses)
      .Field("circleCastRadius", &GymSettings::circleCastRadius)
      .Field("killAllCooldowns", &GymSettings::killAllCooldowns)
      .Field("killAllNumberOfUses", &GymSettings::killAllNumberOfUses)
      .Field("killAllEnemyCount", &GymSettings::killAllEnemyCount)
      .Field("killOffset", &GymSettings::killOffset)
      .Field("killForce", &GymSettings::killForce)
      .Field("moneyPerMinute", &GymSettings::moneyPerMinute)
      .Field("bankCapacity", &GymSettings::bankCapacity)
      .Field("timeBetweenMoneyAdd", &GymSettings::timeBetweenMoneyAdd);
  // Its instance member is a GymSettings, the record described just above.
  registry.Record<GymSettingsCreator>("GymSettingsCreator").Field("instance", &GymSettingsCreator::instance);
}
