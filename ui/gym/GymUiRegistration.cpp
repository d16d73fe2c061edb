#include "ui/gym/GymUiRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/gym/CooldownTimer.h"
#include "ui/gym/UI_Gym.h"
#include "ui/gym/UI_GymUnlocked.h"
#include "ui/gym/UI_Powers.h"

void RegisterGymUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<CooldownTimer>("CooldownTimer")
      .Field("duration", &CooldownTimer::duration)
      .Field("label", &CooldownTimer::label)
      .Field("onEnd", &CooldownTimer::onEnd)
      .Operation("StartTimer", &CooldownTimer::StartTimer);
  registry.Register<UI_Powers>("UI_Powers")
      .Field("materialCount", &UI_Powers::materialCount)
      .Field("materialIcon", &UI_Powers::materialIcon)
      .Field("teleportPowerButton", &UI_Powers::teleportPowerButton)
      .Field("killAllPowerButton", &UI_Powers::killAllPowerButton)
      .Field("teleportPowerTimer", &UI_Powers::teleportPowerTimer)
      .Field("killAllPowerTimer", &UI_Powers::killAllPowerTimer)
      .Field("teleportPowerTimeCounter", &UI_Powers::teleportPowerTimeCounter)
      .Field("killAllPowerTimeCounter", &UI_Powers::killAllPowerTimeCounter)
      .Field("teleportPowerUseCounter", &UI_Powers::teleportPowerUseCounter)
      .Field("killAllPowerUseCounter", &UI_Powers::killAllPowerUseCounter)
      .Operation("KillAllUsed", &UI_Powers::KillAllUsed)
      .Operation("KillAllButtonBounce", &UI_Powers::KillAllButtonBounce)
      .Operation("DestroyParent", &UI_Powers::DestroyParent);
  registry.Register<UI_Gym>("UI_Gym")
      .Field("materialCount", &UI_Gym::materialCount)
      .Field("materialIcon", &UI_Gym::materialIcon)
      .Operation("Close", &UI_Gym::Close);
  registry.Register<UI_GymUnlocked>("UI_GymUnlocked").Operation("Go", &UI_GymUnlocked::Go);
}
