#include "services/devtools/DevtoolsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "services/devtools/DebugModeButton.h"
#include "services/devtools/DevConsole.h"
#include "services/devtools/FPSDisplay.h"
#include "services/devtools/RestartScene.h"
#include "services/devtools/ScreenshotTaker.h"

// Registered in every build, so scenes that place the tools load in release builds too; there the
// console removes its object, and the tools below it, as soon as it is made.
void RegisterDevtoolsComponents(engine::ComponentRegistry& registry) {
  registry.Register<DevConsole>("DevConsole")
      .Operation("ToggleConsole", &DevConsole::ToggleConsole)
      .Operation("ExecuteCommand", &DevConsole::ExecuteCommand)
      .Operation("ListCommands", &DevConsole::ListCommands)
      .Operation("InitializeLayout", &DevConsole::InitializeLayout)
      .Operation("InitializeStyles", &DevConsole::InitializeStyles)
      .Operation("ToggleDebug", &DevConsole::ToggleDebug);
  registry.Register<FPSDisplay>("FPSDisplay").Field("targetFramerate", &FPSDisplay::targetFramerate);
  registry.Register<DebugModeButton>("DebugModeButton")
      .Field("DebugModeText", &DebugModeButton::DebugModeText)
      .Field("clickCount", &DebugModeButton::clickCount)
      .Field("requiredForDebug", &DebugModeButton::requiredForDebug)
      .Operation("OnButtonPressed", &DebugModeButton::OnButtonPressed);
  registry.Register<ScreenshotTaker>("ScreenshotTaker")
      .Operation("TakeScreenshot", &ScreenshotTaker::TakeScreenshot);
  registry.Register<RestartScene>("RestartScene").Operation("ReloadScene", &RestartScene::ReloadScene);
}
