#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/devtools/ConsoleCommand.h"

// The console's text side: the command table, the typed line and the last lines of its log.
class ConsoleInterpreter {
 public:
  static constexpr std::size_t maxLogsCount = 30;

  // Enters each command under its lower-case name; a name declared twice keeps the first.
  void Register(const std::vector<ConsoleCommand>& commands);

  void Log(std::string_view prefix, std::string_view message);
  void Log(std::string_view message);

  // Runs the typed line. A line that ran, or names no command, is emptied; a failed one stays.
  void ExecuteCommand();
  void ListCommands(const std::string& commandName);

  const std::deque<std::string>& Logs() const { return logs; }
  const std::vector<std::string>& CommandNames() const { return order; }

  std::string inputFieldContent;

 private:
  bool ConvertArguments(const ConsoleCommand& command, const std::vector<std::string>& arguments,
                        std::vector<ConsoleValue>& values);

  std::vector<std::string> order;
  std::unordered_map<std::string, ConsoleCommand> commandsInfo;
  std::deque<std::string> logs;
};
