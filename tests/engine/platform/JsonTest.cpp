/*
 * Checks the JSON helpers, from single values up to whole records. ParseJson turns text into an
 * ordered document or nothing; ReadJsonValue and ReadField copy a value out only if it fits the
 * target's type and otherwise leave the target alone. ToJsonText and FromJsonText build on a
 * record's VisitFields, so a single field list serves both directions. The two ways of reading
 * treat lists differently: ReadField takes a list whole or not at all, while a record keeps the
 * elements that can be read.
 */
#include "engine/platform/Json.h"

#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

enum class Mode { Standard = 0, Gun = 3 };

TEST(Json, DumpKeepsDeclarationOrderWithoutWhiteSpace) {
  OrderedJson j;
  j["zeta"] = 1;
  // 2 to the power of 40 is 1099511627776, too large for 32 bits, so the dump must keep the full
  // 64.
  j["alpha"] = std::int64_t{1} << 40;
  j["mode"] = static_cast<int>(Mode::Gun);
  j["list"] = {1, 2};
  EXPECT_EQ(j.dump(), R"({"zeta":1,"alpha":1099511627776,"mode":3,"list":[1,2]})");
}

TEST(Json, ParseGivesNothingForBrokenText) {
  // Besides text that breaks off, a comma before "]" and anything after the complete document are
  // refused as well.
  for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{} trailing"})
    EXPECT_FALSE(ParseJson(text)) << text;
  auto parsed = ParseJson(R"({"b":1,"a":2})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->dump(), R"({"b":1,"a":2})");
}

TEST(Json, ReadFieldKeepsValuesItCannotUse) {
  const OrderedJson j = *ParseJson(
      R"({"coins":12,"big":5000000000,"neg":-1,"name":"Ann","ratio":0.5,"flag":true,"mode":3,
          "wrongInt":"12","wrongName":4,"wrongFlag":1,"levels":[1,2,3],"badLevels":[1,"x"]})");

  // The starting value -1 shows whether a failed read touched its target. For example, 5000000000
  // is above the int limit of 2147483647, so big stays -1.
  int coins = -1, big = -1, wrongInt = -1, absent = -1;
  EXPECT_TRUE(ReadField(j, "coins", coins));
  EXPECT_FALSE(ReadField(j, "big", big));
  EXPECT_FALSE(ReadField(j, "wrongInt", wrongInt));
  EXPECT_FALSE(ReadField(j, "absent", absent));
  EXPECT_EQ(coins, 12);
  EXPECT_EQ((std::vector<int>{big, wrongInt, absent}), (std::vector<int>{-1, -1, -1}));

  std::int64_t big64 = 0;
  unsigned neg = 7;
  EXPECT_TRUE(ReadField(j, "big", big64));
  // A negative number is refused for an unsigned target; a plain conversion would wrap it to
  // 4294967295.
  EXPECT_FALSE(ReadField(j, "neg", neg));
  EXPECT_EQ(big64, 5000000000);
  EXPECT_EQ(neg, 7u);

  std::string name = "keep", wrongName = "keep";
  bool flag = false, wrongFlag = false;
  float ratio = 0, intAsFloat = 0;
  Mode mode = Mode::Standard;
  ReadField(j, "name", name);
  ReadField(j, "wrongName", wrongName);
  ReadField(j, "flag", flag);
  ReadField(j, "wrongFlag", wrongFlag);
  ReadField(j, "ratio", ratio);
  // The reverse mix is fine: the integer 12 can be read into a float.
  ReadField(j, "coins", intAsFloat);
  ReadField(j, "mode", mode);
  EXPECT_EQ(name, "Ann");
  EXPECT_EQ(wrongName, "keep");
  EXPECT_TRUE(flag);
  EXPECT_FALSE(wrongFlag);
  EXPECT_FLOAT_EQ(ratio, 0.5f);
  EXPECT_FLOAT_EQ(intAsFloat, 12.0f);
  EXPECT_EQ(mode, Mode::Gun);

  std::vector<int> levels, badLevels = {9};
  EXPECT_TRUE(ReadField(j, "levels", levels));
  // The first element, 1, would fit, but "x" doesn't, so the target keeps its old {9} and gets no
  // partial list.
  EXPECT_FALSE(ReadField(j, "badLevels", badLevels));
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(badLevels, (std::vector<int>{9}));

  int fromArray = 5;
  // Looking up a field in something that isn't an object counts as a failed read.
  EXPECT_FALSE(ReadField(OrderedJson::array({1}), "coins", fromArray));
  EXPECT_EQ(fromArray, 5);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(JsonValues, NumbersReadOnlyWhenTheyFitTheirField) {
  // An empty optional means that the read must be refused for that type.
  struct Case {
    const char* json;
    std::optional<int> asInt;
    std::optional<float> asFloat;
  } cases[] = {
      {"250", 250, 250.0f},
      {"250.0", 250, 250.0f},
      {"-2147483648", -2147483648, -2147483648.0f},
      {"2147483647.0", 2147483647, 2147483647.0f},
      {"2147483648", std::nullopt, 2147483648.0f},
      {"18446744073709551615", std::nullopt, 18446744073709551615.0f},
      {"1e20", std::nullopt, 1e20f},
      {"1e300", std::nullopt, std::nullopt},
      {"-1e39", std::nullopt, std::nullopt},
      {"2.5", std::nullopt, 2.5f},
      {"\"3\"", std::nullopt, std::nullopt},
      {"true", std::nullopt, std::nullopt},
      {"null", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const OrderedJson value = *ParseJson(c.json);
    int asInt = 11;
    float asFloat = 11.0f;
    EXPECT_EQ(ReadJsonValue(value, asInt), c.asInt.has_value());
    EXPECT_EQ(asInt, c.asInt.value_or(11));
    EXPECT_EQ(ReadJsonValue(value, asFloat), c.asFloat.has_value());
    EXPECT_EQ(asFloat, c.asFloat.value_or(11.0f));
  }
}

// VisitFields names each field once and hands it to the given visitor. Self is a template
// parameter so that the same list can serve a const record being written and a mutable one being
// read.
struct Inner {
  int count = 1;
  std::vector<int> ids;
  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("count", self.count);
    field("ids", self.ids);
  }
  bool operator==(const Inner&) const = default;
};

// Covers the field kinds a record can nest: an enum, a float, a string, another record and a list
// of records. The defaults matter, since a field that can't be read keeps them.
struct Outer {
  Mode mode = Mode::Standard;
  float ratio = 0.5f;
  std::string name = "new";
  Inner inner;
  std::vector<Inner> list;
  template <class Self, class Field>
  static void VisitFields(Self& self, Field& field) {
    field("mode", self.mode);
    field("ratio", self.ratio);
    field("name", self.name);
    field("inner", self.inner);
    field("list", self.list);
  }
  bool operator==(const Outer&) const = default;
};

TEST(JsonRecords, OneFieldListWritesInOrderAndReadsBackNamingWhatItCannotRead) {
  // The float must come out as the short text 0.1 and not with the extra digits it has when
  // widened to a double.
  Outer written{Mode::Gun, 0.1f, "a\"b", {2, {5, 6}}, {{3, {}}, {4, {7}}}};
  const std::string text = ToJsonText(written);
  EXPECT_EQ(text, R"({"mode":3,"ratio":0.1,"name":"a\"b","inner":{"count":2,"ids":[5,6]},)"
                  R"("list":[{"count":3,"ids":[]},{"count":4,"ids":[7]}]})");
  Outer read;
  EXPECT_EQ(FromJsonText(text, read), std::vector<std::string>{});
  EXPECT_EQ(read, written);

  Outer partly;
  const auto unreadable = FromJsonText(
      R"({"ratio":1e39,"name":4,"inner":{"count":9,"ids":[1,1e300,2]},"list":[{"count":"x"},5,{"ids":{}}],"extra":1})",
      partly);
  ASSERT_TRUE(unreadable);
  // Paths count positions in the JSON text. The 5 at list[1] is no record and gets dropped, yet
  // the element after it is still reported as list[2]. The missing "mode" and the unknown "extra"
  // are not reported.
  EXPECT_EQ(*unreadable, (std::vector<std::string>{"ratio", "name", "inner.ids[1]", "list[0].count",
                                                   "list[1]", "list[2].ids"}));
  // ids loses only 1e300 and becomes {1, 2}. The first and third list elements stay in with their
  // defaults, so three entries in the text give two here.
  const Outer expected{Mode::Standard, 0.5f, "new", {9, {1, 2}}, {{1, {}}, {1, {}}}};
  EXPECT_EQ(partly, expected);

  // Text that is no object or doesn't parse gives no result at all, unlike the list of paths for a
  // partly readable record.
  EXPECT_FALSE(FromJsonText("[1]", partly));
  EXPECT_FALSE(FromJsonText("{\"mode\":", partly));
}

TEST(JsonValues, ReadFieldTakesAListOnlyWhenEveryElementFits) {
  const OrderedJson j = *ParseJson(R"({"ids":[1,1e300],"ratio":1e39})");
  std::vector<int> ids = {9};
  float ratio = 2.0f;
  EXPECT_FALSE(ReadField(j, "ids", ids));
  EXPECT_FALSE(ReadField(j, "ratio", ratio));
  EXPECT_EQ(ids, std::vector<int>{9});
  EXPECT_EQ(ratio, 2.0f);
}

}  // namespace
}  // namespace engine
