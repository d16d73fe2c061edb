#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Keys stay in the order they were set (plain nlohmann::json sorts them). j.dump() writes no white space.
// Headers see only the forward declaration; sources that touch values include the full nlohmann header.
using OrderedJson = nlohmann::ordered_json;

// Nothing when the text is not JSON; never throws.
std::optional<OrderedJson> ParseJson(std::string_view text);

namespace json_detail {

// Json is a template parameter so the body is compiled only where a caller has the whole type.
template <class T, class Json>
bool IntegerFits(const Json& value) {
  if (value.is_number_unsigned()) {
    return value.template get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  }
  if (!value.is_number_integer()) return false;
  const auto v = value.template get<std::int64_t>();
  if constexpr (std::is_signed_v<T>) {
    return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
           v <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
  } else {
    return v >= 0 &&
           static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  }
}

}  // namespace json_detail

// Lenient read: an absent key, a value of the wrong type, or an integer out of the field's range keeps
// the field as it was. Enums are read from their numbers.
template <class T, class Json>
requires std::same_as<Json, OrderedJson>
bool ReadField(const Json& j, const char* key, T& field) {
  if (!j.is_object()) return false;
  auto it = j.find(key);
  if (it == j.end()) return false;
  const Json& value = *it;
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return false;
    field = value.template get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    using Underlying = std::underlying_type_t<T>;
    if (!json_detail::IntegerFits<Underlying>(value)) return false;
    field = static_cast<T>(value.template get<Underlying>());
  } else if constexpr (std::is_integral_v<T>) {
    if (!json_detail::IntegerFits<T>(value)) return false;
    field = value.template get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) return false;
    field = value.template get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return false;
    field = value.template get<std::string>();
  } else {
    try {
      field = value.template get<T>();
    } catch (const typename Json::exception&) {
      return false;
    }
  }
  return true;
}

}  // namespace engine
