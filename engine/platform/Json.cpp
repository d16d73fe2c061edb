/*
 * Uses nlohmann's parser with exceptions turned off: malformed text gives a discarded value,
 * returned here as nothing.
 */
#include "engine/platform/Json.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<OrderedJson> ParseJson(std::string_view text) {
  OrderedJson parsed = OrderedJson::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

}  // namespace engine
