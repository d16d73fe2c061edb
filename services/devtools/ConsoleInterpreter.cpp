/*
 * Turns a typed line into calls on scene objects and keeps the resulting messages. Register fills
 * the table under lower-case keys and records their order; ExecuteCommand splits the line, looks
 * up its first word, has ConvertArguments turn the rest into typed values, and passes these to the
 * command's callOnObjects. Results and errors go through Log into one bounded queue. The table and
 * the order list grow together, and ListCommands relies on that.
 */
#include "services/devtools/ConsoleInterpreter.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "services/devtools/ConsoleArguments.h"

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Keeps empty pieces: "a  b" gives "a", "" and "b". Even an empty line gives one piece, so the
// caller may take front() without a check.
std::vector<std::string> SplitAtSpaces(const std::string& line) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t space = line.find(' '); space != std::string::npos; space = line.find(' ', start)) {
    pieces.push_back(line.substr(start, space - start));
    start = space + 1;
  }
  pieces.push_back(line.substr(start));
  return pieces;
}

// Starts timing when it is constructed. The steady clock keeps a change of the system time from
// distorting the result.
class Stopwatch {
 public:
  long long ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace

void ConsoleInterpreter::Register(const std::vector<ConsoleCommand>& commands) {
  for (const ConsoleCommand& command : commands) {
    // Keys are lower-case because ExecuteCommand lowers the typed name before its lookup; "Debug"
    // is stored, found and listed as "debug".
    const std::string key = Lower(command.attribute.command);
    auto known = commandsInfo.find(key);
    if (known != commandsInfo.end()) {
      Log("WARNING", "Duplicated cammand! First decalred on method " + known->second.typeName +
                         "::" + known->second.operationName + ", then on " + command.typeName +
                         "::" + command.operationName + ". SKIPPED!");
      continue;
    }
    commandsInfo.emplace(key, command);
    // Added only after the duplicate check, so each key here has exactly one table entry.
    order.push_back(key);
  }
}

void ConsoleInterpreter::Log(std::string_view prefix, std::string_view message) {
  Log("[" + std::string(prefix) + "] " + std::string(message));
}

void ConsoleInterpreter::Log(std::string_view message) {
  // Dropping the oldest entry before adding keeps the queue at 30 or fewer. One message is one
  // entry, however many lines its text has.
  if (logs.size() >= maxLogsCount) logs.pop_front();
  logs.emplace_back(message);
}

// Appends one value per parameter, in declaration order, so a command can read its values by
// index. A missing argument takes the default if the parameter is optional and fails otherwise.
// Arguments beyond the last parameter are not looked at. On failure, values may already hold the
// earlier conversions, so the caller must not use it.
bool ConsoleInterpreter::ConvertArguments(const ConsoleCommand& command,
                                          const std::vector<std::string>& arguments,
                                          std::vector<ConsoleValue>& values) {
  for (std::size_t i = 0; i < command.parameters.size(); ++i) {
    const ConsoleParameter& parameter = command.parameters[i];
    if (i < arguments.size()) {
      auto value = ConsoleArguments::Parse(arguments[i], parameter.type);
      if (!value) {
        Log("ERROR",
            "Can't convert '" + arguments[i] + "' to " + ConsoleArguments::ShortTypeName(parameter.type));
        return false;
      }
      values.push_back(std::move(*value));
    } else if (parameter.optional) {
      values.push_back(parameter.defaultValue);
    } else {
      Log("ERROR", "Not enough paramters!");
      return false;
    }
  }
  return true;
}

void ConsoleInterpreter::ExecuteCommand() {
  const Stopwatch stopwatch;
  std::vector<std::string> pieces = SplitAtSpaces(inputFieldContent);
  const std::string name = Lower(pieces.front());
  std::vector<std::string> arguments;
  // Empty pieces come from repeated or trailing spaces; dropping them keeps such spaces from
  // counting as arguments.
  std::copy_if(pieces.begin() + 1, pieces.end(), std::back_inserter(arguments),
               [](const std::string& piece) { return !piece.empty(); });

  auto found = commandsInfo.find(name);
  if (found == commandsInfo.end()) {
    Log("ERROR", "Command '" + name + "' doesn't exist!");
    inputFieldContent.clear();
    return;
  }
  // The call may change the table's owner (a scene change, a new console), so it runs on a copy.
  const ConsoleCommand command = found->second;
  std::vector<ConsoleValue> values;
  if (!ConvertArguments(command, arguments, values)) return;

  const int reached = command.callOnObjects(values);
  // Zero also covers the case of no current scene, where OnEveryObject returns 0. The typed line
  // is kept so it can be run again.
  if (reached == 0) {
    Log("LOG", "There is no objects on the scene that command can be executed on!");
    return;
  }
  Log("LOG", "Command executed on " + std::to_string(reached) + " object" + (reached == 1 ? "" : "s") +
                 " in " + std::to_string(stopwatch.ElapsedMilliseconds()) + " ms!");
  inputFieldContent.clear();
}

void ConsoleInterpreter::ListCommands(const std::string& commandName) {
  if (commandName.empty()) {
    std::string text;
    for (const std::string& key : order) {
      text += "\n> " + key;
      // Cannot throw, since Register adds a key to both containers or to neither.
      const auto& parameters = commandsInfo.at(key).parameters;
      if (parameters.empty()) continue;
      text += "[";
      // Two parameters a and b come out as "[ a:T, b:U]", T and U being their type names; the last
      // one gets no comma.
      for (std::size_t i = 0; i < parameters.size(); ++i)
        text += " " + parameters[i].name + ":" + ConsoleArguments::FullTypeName(parameters[i].type) +
                (i + 1 < parameters.size() ? "," : "");
      text += "]";
    }
    Log(text);
    return;
  }
  auto found = commandsInfo.find(commandName);
  if (found == commandsInfo.end()) {
    Log("Error", "There is no command with name: " + commandName);
    return;
  }
  Log(commandName + ":\n" + found->second.attribute.description);
}
