#include "gameplay/devtools/DevtoolsGameRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/devtools/GameConsoleCommands.h"

// The game's console commands join the list beside its component types, so both are made once a run.
void RegisterDevtoolsGameComponents(engine::ComponentRegistry& /*registry*/) {
  RegisterGameConsoleCommands();
}
