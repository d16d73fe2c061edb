/*
 * Binds Powers' settings and callable operations to string names in the component registry. Charge
 * counts, the armed power and the material tally are left out, being state that Powers sets up and
 * changes at run time.
 */
#include "gameplay/gym/PowersRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/gym/Powers.h"

void RegisterPowersComponents(engine::ComponentRegistry& registry) {
  // The strings are separate from the member names, so renaming a member does not change its key.
  registry.Register<Powers>("Powers")
      .Field("raycastMask", &Powers::raycastMask)
      .Field("wrongLayerMask", &Powers::wrongLayerMask)
      .Field("ui_Powers", &Powers::ui_Powers)
      .Field("gymData", &Powers::gymData)
      .Field("teleportFxPrefab", &Powers::teleportFxPrefab)
      .Field("teleportDelay", &Powers::teleportDelay)
      .Operation("TeleportPower", &Powers::TeleportPower)
      .Operation("KillAllPower", &Powers::KillAllPower)
      .Operation("TeleportLoaded", &Powers::TeleportLoaded)
      .Operation("KillAllLoaded", &Powers::KillAllLoaded)
      .Operation("UnlockGym", &Powers::UnlockGym);
}
