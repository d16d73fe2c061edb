/*
 * Describes the countdown and the powers HUD to the engine's component registry, tying a text name
 * to each listed field and operation. The names are plain strings, so renaming a C++ member leaves
 * them as they were.
 */
#include "ui/gym/GymUiRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/gym/CountdownTimer.h"
#include "ui/gym/UI_Powers.h"

void RegisterGymUiComponents(engine::ComponentRegistry& registry) {
  // The time left and the running flag are private run state and are not listed; only the set-up
  // fields and StartTimer are.
  registry.Register<CountdownTimer>("CountdownTimer")
      .Field("duration", &CountdownTimer::duration)
      .Field("label", &CountdownTimer::label)
      .Field("onEnd", &CountdownTimer::onEnd)
      .Operation("StartTimer", &CountdownTimer::StartTimer);
  // The calls that take arguments, such as StartCooldown, are not listed and have to be made from
  // C++.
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
}
