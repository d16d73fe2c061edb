/*
 * Makes the discount data and components known to the registry by name. The two duration types go
 * in as records with fields alone, while the timer and the panel are components that also offer
 * methods.
 */
#include "ui/discount/DiscountRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsDictountTimes.h"
#include "ui/discount/CountdownTimer.h"
#include "ui/discount/UI_AdsDiscountPanel.h"
#include "ui/panels/CanvasPanelAnimation.h"

void RegisterDiscountComponents(engine::ComponentRegistry& registry) {
  registry.Record<DiscountTime>("DiscountTime").Field("Seconds", &DiscountTime::Seconds);
  registry.Record<AdsDictountTimes>("AdsDictountTimes")
      .Field("discountsTimes", &AdsDictountTimes::discountsTimes);
  registry.Register<CountdownTimer>("CountdownTimer")
      .Field("coundownText", &CountdownTimer::coundownText)
      .Operation("InitializeCountdown", &CountdownTimer::InitializeCountdown)
      .Operation("UpdateView", &CountdownTimer::UpdateView);
  // panelAnimation is not among the fields because the panel looks it up on its own object in
  // OnCreate.
  registry.Register<UI_AdsDiscountPanel>("UI_AdsDiscountPanel")
      .Field("discountTimes", &UI_AdsDiscountPanel::discountTimes)
      .Field("timer", &UI_AdsDiscountPanel::timer)
      .Operation("OnBackAction", &UI_AdsDiscountPanel::OnBackAction);
}
