#include "meta/skins/SkinsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "meta/skins/SkinsManager.h"

void RegisterSkinsComponents(engine::ComponentRegistry& registry) {
  registry.Register<Skins::SkinsManager>("Skins.SkinsManager")
      .Operation("UnlockAllSkins", &Skins::SkinsManager::UnlockAllSkins);
}
