/*
 * Registers the timer, the hearts, the kill count and the level number under string names, each
 * with its own chain of fields and operations. Members that the components fill by themselves at
 * run time have no entry and are reached from code.
 */
#include "ui/sparehud/SpareHudRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/sparehud/UI_CharacterLifes.h"
#include "ui/sparehud/UI_EnemiesKilledCount.h"
#include "ui/sparehud/UI_Heart.h"
#include "ui/sparehud/UI_LevelNumber.h"
#include "ui/sparehud/UI_Timer.h"

void RegisterSpareHudComponents(engine::ComponentRegistry& registry) {
  // The running values are not fields: SetTimer sets the times, StartTimer and StopTimer switch
  // the counting, and OnCreate finds the image and the text from fillCircle.
  registry.Register<UI_Timer>("UI_Timer")
      .Field("circleFull", &UI_Timer::circleFull)
      .Field("circleHalf", &UI_Timer::circleHalf)
      .Field("circleEmpty", &UI_Timer::circleEmpty)
      .Field("fillCircle", &UI_Timer::fillCircle)
      .Operation("SetTimer", &UI_Timer::SetTimer)
      .Operation("StartTimer", &UI_Timer::StartTimer)
      .Operation("StopTimer", &UI_Timer::StopTimer);
  registry.Register<UI_Heart>("UI_Heart")
      .Field("heartImage", &UI_Heart::heartImage)
      .Operation("UseHeart", &UI_Heart::UseHeart);
  // The lifes list has no entry, as SetHeartsCount fills it with hearts made from lifePrefab.
  registry.Register<UI_CharacterLifes>("UI_CharacterLifes")
      .Field("lifePrefab", &UI_CharacterLifes::lifePrefab)
      .Field("lifesListTransform", &UI_CharacterLifes::lifesListTransform)
      .Operation("SetHeartsCount", &UI_CharacterLifes::SetHeartsCount)
      .Operation("UseHeart", &UI_CharacterLifes::UseHeart)
      .Operation("ClearHearts", &UI_CharacterLifes::ClearHearts);
  registry.Register<UI_EnemiesKilledCount>("UI_EnemiesKilledCount")
      .Field("enemiesKilledText", &UI_EnemiesKilledCount::enemiesKilledText)
      .Operation("SetTarget", &UI_EnemiesKilledCount::SetTarget)
      .Operation("SetCurrentCount", &UI_EnemiesKilledCount::SetCurrentCount)
      .Operation("IncrementCurrentCount", &UI_EnemiesKilledCount::IncrementCurrentCount)
      .Operation("SetText", &UI_EnemiesKilledCount::SetText);
  // Nothing to bind: this component looks up its text and the current world by itself on its first
  // frame.
  registry.Register<UI_LevelNumber>("UI_LevelNumber");
}
