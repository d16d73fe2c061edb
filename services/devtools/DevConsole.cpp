/*
 * Keeps a single console alive across scenes and connects input and drawing to its interpreter.
 * OnCreate claims the shared instance and fills the command table; Tick and DrawOverlay watch for
 * the opening gestures, and DrawOverlay passes the typed line on when it is executed.
 * InitializeLayout computes sizes and marks the styles stale, and the next visible draw rebuilds
 * them, so styles follow the current font size.
 */
#include "services/devtools/DevConsole.h"

#include <chrono>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/devtools/DevtoolsBuild.h"

namespace {

constexpr engine::Input::KeyCode KEY_D = 'd';
constexpr engine::Input::KeyCode KEY_BACKQUOTE = '`';
constexpr engine::Input::KeyCode KEY_RETURN = '\r';
// More than 5 g, as a squared length.
constexpr float SHAKE_SQUARED = 25.0f;

// Fills in the type name shared by the console's own commands and wraps the call so that it runs
// on each live DevConsole.
template <class F>
ConsoleCommand ConsoleOperation(ConsoleCommandAttribute attribute, std::string operation,
                                std::vector<ConsoleParameter> parameters, F call) {
  return {std::move(attribute), "DevConsole", std::move(operation), std::move(parameters),
          OnEveryObject<DevConsole>(call)};
}

}  // namespace

bool DevConsole::DebugMode() {
  const DevConsole* console = instance->Get();
  return console && console->debugMode;
}

std::vector<ConsoleCommand> DevConsole::OwnCommands() {
  return {
      ConsoleOperation({"ResetLayout", ""}, "InitializeLayout", {},
                       [](DevConsole& c, const std::vector<ConsoleValue>&) { c.InitializeLayout(); }),
      ConsoleOperation({"Help", ""}, "ListCommands",
                       {{"commandName", ConsoleValueType::String, true, std::string()}},
                       [](DevConsole& c, const std::vector<ConsoleValue>& a) {
                         // a[0] exists even when nothing was typed: the parameter's default, an
                         // empty string, then asks for the full list.
                         c.ListCommands(std::get<std::string>(a[0]));
                       }),
      ConsoleOperation({"Debug", "Toggles debug mode flag with can be used in various other scripts"},
                       "ToggleDebug", {},
                       [](DevConsole& c, const std::vector<ConsoleValue>&) { c.ToggleDebug(); }),
  };
}

void DevConsole::OnCreate() {
  // A second console, such as one placed in a later scene, removes its own object and leaves the
  // first in charge.
  if (!DEVTOOLS_BUILD || instance->Get()) {
    GetScene().Destroy(&Object());
    return;
  }
  const auto started = std::chrono::steady_clock::now();
  instance = this;
  GetScene().DontDestroyOnLoad(&Object());
  engine::Overlay::Install();
  // The first registration of a name wins, so the console's own commands must go in before the
  // catalog's. Commands added to the catalog later do not reach this table.
  interpreter.Register(OwnCommands());
  interpreter.Register(ConsoleCommandCatalog::All());
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  interpreter.Log("Initialization time:" + std::to_string(elapsed.count()) + " ms");
  InitializeLayout();
}

void DevConsole::OnDestroyed() {
  // A rejected duplicate is destroyed too, and must not clear the reference to the console in use.
  if (instance->Get() == this) instance->Reset();
}

void DevConsole::ToggleConsole() {
  showed = !showed;
  interpreter.inputFieldContent.clear();
}

void DevConsole::Tick() {
  const engine::Vec3 a = engine::Input::Acceleration();
  // Comparing squared lengths avoids a square root. A reading of (3, 4, 0) gives 25 and does not
  // count; (3, 4, 1) gives 26 and does.
  const bool shaken = a.x * a.x + a.y * a.y + a.z * a.z > SHAKE_SQUARED || engine::Input::ShakeDetected();
  if (shaken || engine::Input::KeyPressed(KEY_D)) ToggleConsole();
}

void DevConsole::InitializeLayout() {
  // The styles hold a copy of the font size, so they have to be rebuilt after it changes.
  initializedStyles = false;
  const float w = static_cast<float>(engine::Overlay::ScreenWidth());
  const float h = static_cast<float>(engine::Overlay::ScreenHeight());
  // Scales from a width of 1080, with a larger base in portrait: 1080x1920 gives 36, 1920x1080
  // gives 42.67, rounded to 43.
  fontSize = static_cast<int>(std::lround(w / 1080.0f * (w < h ? 36.0f : 24.0f)));
  inputFieldRect = {0.0f, 0.0f, 0.8f * w, 0.05f * h};
  executeButtonRect = {0.8f * w, 0.0f, w - 0.8f * w, 0.05f * h};
  hideButtonRect = {0.8f * w, 0.05f * h, w - 0.8f * w, 0.05f * h};
  logsViewRect = {0.0f, 0.05f * h, w, 0.95f * h};
}

void DevConsole::InitializeStyles() {
  const engine::Color grey{0.8f, 0.8f, 0.8f, 1.0f};
  labelStyle = {fontSize, grey, true, engine::OverlayStyle::Align::UpperLeft};
  inputStyle = {fontSize, engine::Color::White(), false, engine::OverlayStyle::Align::MiddleLeft};
  buttonStyle = {fontSize, engine::Color::White(), false, engine::OverlayStyle::Align::Center};
  initializedStyles = true;
}

void DevConsole::DrawOverlay() {
  // Checked before the visibility test, or the key could not open a hidden console.
  if (engine::Input::KeyPressed(KEY_BACKQUOTE)) ToggleConsole();
  if (!showed) return;
  if (!initializedStyles) InitializeStyles();
  // Removes the opening backquote if it also arrived as typed text.
  if (interpreter.inputFieldContent == "`") interpreter.inputFieldContent.clear();

  engine::Overlay::TextField("InputField", inputFieldRect, interpreter.inputFieldContent, inputStyle);
  engine::Overlay::Box(logsViewRect);
  // Copied before a command can run below, so its output appears from the next draw on.
  const std::vector<std::string> lines(interpreter.Logs().begin(), interpreter.Logs().end());
  engine::Overlay::ScrollLines(logsViewRect, lines, scrollViewVector, labelStyle);
  if (engine::Overlay::Button(executeButtonRect, "Execute", buttonStyle) ||
      engine::Input::KeyPressed(KEY_RETURN))
    ExecuteCommand();
  if (engine::Overlay::Button(hideButtonRect, "Hide", buttonStyle)) ToggleConsole();
}
