#include "gameplay/devtools/DevtoolsGameRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/devtools/GameConsoleCommands.h"
#include "gameplay/devtools/TestingGameController.h"

void RegisterDevtoolsGameComponents(engine::ComponentRegistry& registry) {
  registry.Register<TestingGameController>("TestingGameController")
      .Field("worldId", &TestingGameController::worldId);
  RegisterGameConsoleCommands();
}
