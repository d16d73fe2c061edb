#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/ClassWide.h"
#include "engine/scene/Scene.h"

// Marks an operation as a console command: `command` names it, `description` is shown by "help <name>".
struct ConsoleCommandAttribute {
  std::string command;
  std::string description;
};

enum class ConsoleValueType { Bool, Int, String };
using ConsoleValue = std::variant<bool, int, std::string>;

struct ConsoleParameter {
  std::string name;
  ConsoleValueType type = ConsoleValueType::String;
  bool optional = false;
  ConsoleValue defaultValue;
};

// One marked operation: where it is declared, what it takes, and how to call it on every live scene
// object of its class (subclasses included). The call answers how many objects it reached.
struct ConsoleCommand {
  ConsoleCommandAttribute attribute;
  std::string typeName;
  std::string operationName;
  std::vector<ConsoleParameter> parameters;
  std::function<int(const std::vector<ConsoleValue>&)> callOnObjects;
};

// Calls `call(object, arguments)` on every live object of T in the current scene.
template <class T, class F>
std::function<int(const std::vector<ConsoleValue>&)> OnEveryObject(F call) {
  return [call](const std::vector<ConsoleValue>& arguments) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return 0;
    const std::vector<T*> objects = scene->FindObjectsOfType<T>();
    for (T* object : objects) call(*object, arguments);
    return static_cast<int>(objects.size());
  };
}

// The marked operations of the game's own code, in declaration order: each folder that declares some
// adds them from its registration list, so nothing lists them by hand in the console.
class ConsoleCommandCatalog {
 public:
  // Registering the same operation again (a second registration pass) replaces it.
  static void Add(ConsoleCommand command) {
    for (ConsoleCommand& known : commands.Get())
      if (known.typeName == command.typeName && known.operationName == command.operationName) {
        known = std::move(command);
        return;
      }
    commands->push_back(std::move(command));
  }
  static const std::vector<ConsoleCommand>& All() { return commands; }
  static void Clear() { commands->clear(); }

 private:
  static inline ClassWide<std::vector<ConsoleCommand>> commands;
};
