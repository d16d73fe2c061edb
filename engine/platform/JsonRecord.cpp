/*
 * Holds the parts of the record reader and writer that need the complete JSON type, so the
 * header's templates can work with its forward declaration. Writing fetches a slot for each key or
 * list element and fills it through the matching overload; reading looks up a member and converts
 * it with a strict read. The text functions at the end wrap both in dumping and parsing.
 */
#include "engine/platform/JsonRecord.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/Json.h"

namespace engine {

namespace {

// The value as a finite double, for any JSON number.
std::optional<double> NumberOf(const OrderedJson& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // NaN has to stop here: a comparison with it is false, so the limit test of the float read would
  // let it through.
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

bool ReadJsonValue(const OrderedJson& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

bool ReadJsonValue(const OrderedJson& value, int& out) {
  if (value.is_number_integer()) {
    // Tested before converting, because get<int> does not check the range: 3000000000 is refused
    // rather than wrapped.
    if (!json_detail::IntegerFits<int>(value)) return false;
    out = value.get<int>();
    return true;
  }
  // Other writers store counts as 250.0.
  const auto number = NumberOf(value);
  // 250.0 passes as 250, while 250.5 differs from its truncated 250 and is refused.
  if (!number || std::trunc(*number) != *number) return false;
  // Must come before the cast, since converting a double outside int's range is undefined.
  if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(*number);
  return true;
}

bool ReadJsonValue(const OrderedJson& value, float& out) {
  const auto number = NumberOf(value);
  // 1e39 exceeds the largest float, about 3.4e38, and is refused. Smaller values may still be
  // rounded to the nearest float.
  if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(*number);
  return true;
}

bool ReadJsonValue(const OrderedJson& value, double& out) {
  const auto number = NumberOf(value);
  if (!number) return false;
  out = *number;
  return true;
}

bool ReadJsonValue(const OrderedJson& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

JsonFieldWriter::JsonFieldWriter(OrderedJson& object) : object(&object) {
  // Discards what the slot held, so even a record without fields is written as {}.
  object = OrderedJson::object();
}

// An absent key is appended as null, which keeps the order of the calls. Adding another key to the
// same object can move its members, so each slot is filled before the next one is requested.
OrderedJson& JsonFieldWriter::Member(const char* key) {
  return (*object)[key];
}

void JsonFieldWriter::MakeArray(OrderedJson& slot) {
  slot = OrderedJson::array();
}

OrderedJson& JsonFieldWriter::Append(OrderedJson& array) {
  // The null is a placeholder that the element's own Write replaces. The returned reference holds
  // until the next append.
  array.push_back(nullptr);
  return array.back();
}

void JsonFieldWriter::Write(OrderedJson& slot, bool value) {
  slot = value;
}

void JsonFieldWriter::Write(OrderedJson& slot, int value) {
  slot = value;
}

// Nine significant digits always identify a float, so the loop ends with a match for any finite
// value. 0.1f already matches at six digits as "0.1"; 16777216 needs eight.
void JsonFieldWriter::Write(OrderedJson& slot, float value) {
  char text[32];
  for (int precision = 6; precision <= 9; ++precision) {
    std::snprintf(text, sizeof(text), "%.*g", precision, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  // Parsed as a double on purpose: widening the float itself would store 0.1f as
  // 0.10000000149011612.
  slot = std::strtod(text, nullptr);
}

void JsonFieldWriter::Write(OrderedJson& slot, double value) {
  slot = value;
}

void JsonFieldWriter::Write(OrderedJson& slot, const std::string& value) {
  slot = value;
}

// Only pointers are kept, so the object and the list of names must outlive the reader.
JsonFieldReader::JsonFieldReader(const OrderedJson& object, std::vector<std::string>& unreadable,
                                 std::string prefix)
    : object(&object), unreadable(&unreadable), prefix(std::move(prefix)) {}

const OrderedJson* JsonFieldReader::Member(const char* key) const {
  // On a value that is no object each field counts as absent and keeps its value.
  if (!object->is_object()) return nullptr;
  const auto it = object->find(key);
  return it == object->end() ? nullptr : &*it;
}

bool JsonFieldReader::IsObject(const OrderedJson& value) {
  return value.is_object();
}

bool JsonFieldReader::IsArray(const OrderedJson& value) {
  return value.is_array();
}

std::size_t JsonFieldReader::ArraySize(const OrderedJson& array) {
  return array.size();
}

const OrderedJson& JsonFieldReader::ArrayAt(const OrderedJson& array, std::size_t index) {
  // The index is not checked here; it must be below ArraySize.
  return array[index];
}

namespace json_text {

std::string Write(const std::function<void(OrderedJson&)>& fill) {
  OrderedJson j;
  fill(j);
  return j.dump();
}

bool ReadObject(std::string_view text, const std::function<void(const OrderedJson&)>& read) {
  const auto parsed = ParseJson(text);
  // The callback does not run for text that is no object, so the caller's record stays untouched.
  if (!parsed || !parsed->is_object()) return false;
  read(*parsed);
  return true;
}

}  // namespace json_text

std::string JoinFieldNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

}  // namespace engine
