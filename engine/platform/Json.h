#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/JsonRecord.h"

namespace engine {

// OrderedJson (JsonRecord.h): keys stay in the order they were set (plain nlohmann::json sorts them).
// j.dump() writes no white space. Headers see only the forward declaration, so the templates below take
// the JSON type as a parameter: their bodies compile only in sources that include the full nlohmann header.

// Nothing when the text is not JSON; never throws.
std::optional<OrderedJson> ParseJson(std::string_view text);

namespace json_detail {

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

// Lenient read of one key: an absent key, a value of the wrong type, or a number out of the field's range
// keeps the field as it was. Enums are read from their numbers; a list is taken only when every element
// reads. Records with a field list read through FromJson (JsonRecord.h) instead.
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
    return ReadJsonValue(value, field);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ReadJsonValue(value, field);
  } else if constexpr (JsonList<T> || JsonRecord<T>) {
    // Through the field reader, so no element is converted out of its range.
    std::vector<std::string> unreadable;
    T read = field;
    JsonFieldReader reader(j, unreadable);
    reader(key, read);
    if (!unreadable.empty()) return false;
    field = std::move(read);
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
