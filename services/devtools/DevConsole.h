#pragma once

#include <string>
#include <string_view>

#include "core/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Overlay.h"
#include "services/devtools/ConsoleInterpreter.h"

// The developers' on-screen console: opened by a hard shake, D or the backquote key, it runs a typed
// command line against the marked operations of the game.
class DevConsole : public engine::Component, public engine::IOverlayDrawer {
 public:
  static inline ClassWide<engine::Ref<DevConsole>> instance;
  static constexpr std::size_t maxLogsCount = ConsoleInterpreter::maxLogsCount;

  // True when a console exists and its debug flag is set.
  static bool DebugMode();
  // The console's own marked operations, first in the table.
  static std::vector<ConsoleCommand> OwnCommands();

  void OnCreate() override;
  void OnDestroyed() override;
  void Tick() override;
  void DrawOverlay() override;

  void Log(std::string_view prefix, std::string_view message) { interpreter.Log(prefix, message); }
  void Log(std::string_view message) { interpreter.Log(message); }
  void ToggleConsole();
  void ExecuteCommand() { interpreter.ExecuteCommand(); }
  void ListCommands(const std::string& commandName) { interpreter.ListCommands(commandName); }
  void InitializeLayout();
  void InitializeStyles();
  void ToggleDebug() { debugMode = !debugMode; }

  const ConsoleInterpreter& Interpreter() const { return interpreter; }
  std::string& InputFieldContent() { return interpreter.inputFieldContent; }

  bool showed = false;
  engine::OverlayRect inputFieldRect, executeButtonRect, hideButtonRect, logsViewRect;
  int fontSize = 0;
  engine::Vec2 scrollViewVector;
  bool initializedStyles = false;
  engine::OverlayStyle labelStyle, inputStyle, buttonStyle;
  bool debugMode = false;

 private:
  ConsoleInterpreter interpreter;
};
