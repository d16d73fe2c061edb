#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

class JsonFieldReader;

// A record lists its fields once, and the one list serves both directions:
//
//   template <class Self, class Field>
//   static void VisitFields(Self& self, Field& field) {
//     field("money", self.money);
//     field("moneyStorage", self.moneyStorage);
//   }
//
// Keys are written in the order of the list. Fields may be bool, int, float, double, std::string, enums
// (stored as their numbers), other records and lists (vector, deque) of any of these.
template <class T>
concept JsonRecord = requires(T& record, JsonFieldReader& reader) {
  T::VisitFields(record, reader);
};

template <class T>
concept JsonList = !std::same_as<T, std::string> && requires(T & list, typename T::value_type element) {
  list.begin();
  list.end();
  list.push_back(std::move(element));
};

// Strict reads of one JSON value: false, and `out` untouched, when the value is of another kind or does
// not fit. Whole-number floats read as integers; no value is converted outside the target's range.
bool ReadJsonValue(const OrderedJson& value, bool& out);
bool ReadJsonValue(const OrderedJson& value, int& out);
bool ReadJsonValue(const OrderedJson& value, float& out);
bool ReadJsonValue(const OrderedJson& value, double& out);
bool ReadJsonValue(const OrderedJson& value, std::string& out);

// Writes a record's fields into a JSON object.
class JsonFieldWriter {
 public:
  // Makes `object` an empty object.
  explicit JsonFieldWriter(OrderedJson& object);

  template <class T>
  void operator()(const char* key, const T& value) {
    Write(Member(key), value);
  }

  static void Write(OrderedJson& slot, bool value);
  static void Write(OrderedJson& slot, int value);
  // The shortest decimal that reads back as the same float, so 0.1f is stored as 0.1.
  static void Write(OrderedJson& slot, float value);
  static void Write(OrderedJson& slot, double value);
  static void Write(OrderedJson& slot, const std::string& value);

  template <class E>
  requires std::is_enum_v<E>
  static void Write(OrderedJson& slot, E value) {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>, "stored enums are ints");
    Write(slot, static_cast<int>(value));
  }

  template <JsonRecord R>
  static void Write(OrderedJson& slot, const R& record) {
    JsonFieldWriter nested(slot);
    R::VisitFields(record, nested);
  }

  template <JsonList L>
  static void Write(OrderedJson& slot, const L& list) {
    MakeArray(slot);
    for (const auto& element : list) Write(Append(slot), element);
  }

 private:
  OrderedJson& Member(const char* key);
  static void MakeArray(OrderedJson& slot);
  static OrderedJson& Append(OrderedJson& array);

  OrderedJson* object;
};

// Reads a record's fields from a JSON object leniently: an absent key keeps the field's value; a value
// that cannot be read keeps it too and is named in `unreadable` ("LevelsCompleted[2].levelScore").
// Lists are read element by element: an element that cannot be read is left out.
class JsonFieldReader {
 public:
  JsonFieldReader(const OrderedJson& object, std::vector<std::string>& unreadable, std::string prefix = "");

  template <class T>
  void operator()(const char* key, T& field) {
    if (const OrderedJson* value = Member(key)) Read(*value, field, prefix + key);
  }

 private:
  // False when the value itself was unusable (it is named then); fields of a nested record that fail
  // are named on their own and leave the record usable.
  template <class T>
  bool Read(const OrderedJson& value, T& field, const std::string& path) {
    bool usable = true;
    if constexpr (JsonRecord<T>) {
      usable = IsObject(value);
      if (usable) {
        JsonFieldReader nested(value, *unreadable, path + ".");
        T::VisitFields(field, nested);
      }
    } else if constexpr (JsonList<T>) {
      usable = IsArray(value);
      if (usable) field = ReadList<T>(value, path);
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> number{};
      usable = ReadJsonValue(value, number);
      if (usable) field = static_cast<T>(number);
    } else {
      usable = ReadJsonValue(value, field);
    }
    if (!usable) unreadable->push_back(path);
    return usable;
  }

  template <class L>
  L ReadList(const OrderedJson& array, const std::string& path) {
    L list;
    const std::size_t count = ArraySize(array);
    for (std::size_t i = 0; i < count; ++i) {
      typename L::value_type element{};
      if (Read(ArrayAt(array, i), element, path + "[" + std::to_string(i) + "]"))
        list.push_back(std::move(element));
    }
    return list;
  }

  const OrderedJson* Member(const char* key) const;
  static bool IsObject(const OrderedJson& value);
  static bool IsArray(const OrderedJson& value);
  static std::size_t ArraySize(const OrderedJson& array);
  static const OrderedJson& ArrayAt(const OrderedJson& array, std::size_t index);

  const OrderedJson* object;
  std::vector<std::string>* unreadable;
  std::string prefix;
};

template <JsonRecord R>
void ToJson(OrderedJson& j, const R& record) {
  JsonFieldWriter::Write(j, record);
}

// The fields that could not be read; a value that is no object reads nothing.
template <JsonRecord R>
std::vector<std::string> FromJson(const OrderedJson& j, R& record) {
  std::vector<std::string> unreadable;
  JsonFieldReader reader(j, unreadable);
  R::VisitFields(record, reader);
  return unreadable;
}

namespace json_text {
std::string Write(const std::function<void(OrderedJson&)>& fill);
bool ReadObject(std::string_view text, const std::function<void(const OrderedJson&)>& read);
}  // namespace json_text

// The record as stored: keys in field order, enums as numbers, no white space.
template <JsonRecord R>
std::string ToJsonText(const R& record) {
  return json_text::Write([&record](OrderedJson& j) { ToJson(j, record); });
}

// Nothing when the text is not a JSON object; else the fields that could not be read.
template <JsonRecord R>
std::optional<std::vector<std::string>> FromJsonText(std::string_view text, R& record) {
  std::vector<std::string> unreadable;
  if (!json_text::ReadObject(text, [&](const OrderedJson& j) { unreadable = FromJson(j, record); }))
    return std::nullopt;
  return unreadable;
}

// "a, b, c" for warnings.
std::string JoinFieldNames(const std::vector<std::string>& names);

}  // namespace engine
