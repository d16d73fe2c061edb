#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/devtools/ConsoleCommand.h"

namespace ConsoleArguments {

// Digits with at most one leading sign; nothing before or after, nothing out of int's range.
std::optional<int> ParseInt(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
std::optional<ConsoleValue> Parse(std::string_view text, ConsoleValueType type);

// The names errors and the command list show.
const char* ShortTypeName(ConsoleValueType type);
const char* FullTypeName(ConsoleValueType type);

}  // namespace ConsoleArguments
