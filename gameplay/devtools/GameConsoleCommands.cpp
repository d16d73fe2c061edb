/*
 * Fills the console catalogue with commands that call game operations. Each entry pairs a command
 * name and its parameter list with a small lambda; Mark wraps that lambda for the class it acts on
 * and adds the entry to the catalogue. The lambdas read their arguments by position and type, so
 * the parameter list and the std::get calls of one entry have to agree.
 */
#include "gameplay/devtools/GameConsoleCommands.h"

#include "core/levels/GameProgress.h"
#include "core/save/Globals.h"
#include "gameplay/room/GameController.h"
#include "meta/skins/SkinsManager.h"
#include "services/devtools/ConsoleCommand.h"

namespace {

using Args = std::vector<ConsoleValue>;

ConsoleParameter Required(std::string name, ConsoleValueType type) {
  return {std::move(name), type, false, {}};
}

// T appears in no parameter, so each call has to name it. The typeName text is passed separately
// and is not derived from T: Skins::SkinsManager is entered as plain "SkinsManager".
template <class T, class F>
void Mark(const char* command, const char* typeName, const char* operation,
          std::vector<ConsoleParameter> parameters, F call) {
  ConsoleCommandCatalog::Add(
      {{command, ""}, typeName, operation, std::move(parameters), OnEveryObject<T>(call)});
}

}  // namespace

void RegisterGameConsoleCommands() {
  Mark<GameController>("skip_level", "GameController", "OnSkipLevel", {},
                       [](GameController& c, const Args&) { c.OnSkipLevel(); });
  // Arguments are read in the order of this list: world is a[0] and level is a[1]. Swapping the
  // two entries would still compile, but would open the wrong level.
  Mark<GameController>(
      "open_level", "GameController", "OpenLevel",
      {Required("world", ConsoleValueType::Int), Required("level", ConsoleValueType::Int)},
      [](GameController& c, const Args& a) { c.OpenLevel(std::get<int>(a[0]), std::get<int>(a[1])); });
  Mark<GameProgress>("clear_progress", "GameProgress", "DeleteProgress", {},
                     [](GameProgress& p, const Args&) { p.DeleteProgress(); });
  Mark<Globals>("use_bullets", "Globals", "SetBulletsUse", {Required("value", ConsoleValueType::Bool)},
                [](Globals& g, const Args& a) { g.SetBulletsUse(std::get<bool>(a[0])); });
  Mark<Globals>("unlock_all", "Globals", "SetUnlockAll", {Required("value", ConsoleValueType::Bool)},
                [](Globals& g, const Args& a) { g.SetUnlockAll(std::get<bool>(a[0])); });
  Mark<Globals>("level", "Globals", "PrintLevel", {}, [](Globals& g, const Args&) { g.PrintLevel(); });
  Mark<Globals>("allow_ads", "Globals", "AllowAds", {Required("value", ConsoleValueType::Bool)},
                [](Globals& g, const Args& a) { g.AllowAds(std::get<bool>(a[0])); });
  Mark<Globals>("allow_ui", "Globals", "SetUIVisibility", {Required("value", ConsoleValueType::Bool)},
                [](Globals& g, const Args& a) { g.SetUIVisibility(std::get<bool>(a[0])); });
  Mark<Skins::SkinsManager>("unlock_skins", "SkinsManager", "UnlockAllSkins", {},
                            [](Skins::SkinsManager& s, const Args&) { s.UnlockAllSkins(); });
  Mark<Skins::SkinsManager>(
      "equip_skin", "SkinsManager", "EquipSkin", {Required("skinId", ConsoleValueType::String)},
      [](Skins::SkinsManager& s, const Args& a) { s.EquipSkin(std::get<std::string>(a[0])); });
}
