#include "engine/platform/Json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

enum class Mode { Standard = 0, Gun = 3 };

TEST(Json, DumpKeepsDeclarationOrderWithoutWhiteSpace) {
  OrderedJson j;
  j["zeta"] = 1;
  j["alpha"] = std::int64_t{1} << 40;
  j["mode"] = static_cast<int>(Mode::Gun);
  j["list"] = {1, 2};
  EXPECT_EQ(j.dump(), R"({"zeta":1,"alpha":1099511627776,"mode":3,"list":[1,2]})");
}

TEST(Json, ParseGivesNothingForBrokenText) {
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
  EXPECT_FALSE(ReadField(j, "badLevels", badLevels));
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(badLevels, (std::vector<int>{9}));

  int fromArray = 5;
  EXPECT_FALSE(ReadField(OrderedJson::array({1}), "coins", fromArray));
  EXPECT_EQ(fromArray, 5);
}

}  // namespace
}  // namespace engine
