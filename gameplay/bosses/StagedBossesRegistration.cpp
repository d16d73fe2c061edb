#include "gameplay/bosses/StagedBossesRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/bosses/BodyFader.h"
#include "gameplay/bosses/HealthBar.h"

void RegisterStagedBossesComponents(engine::ComponentRegistry& registry) {
  registry.Register<HealthBar>("HealthBar")
      .Field("frontBar", &HealthBar::frontBar)
      .Field("backBar", &HealthBar::backBar)
      .Operation("UpdateBar", &HealthBar::UpdateBar)
      .Operation("Hide", &HealthBar::Hide);
  registry.Register<BodyFader>("BodyFader");
}
