#include "engine/platform/Ini.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

const char* STATUS =
    "; written by the game\n"
    "top = global\n"
    "[Promo]\n"
    "title =  Big Sale  \n"
    "url=http://example.test/a=b\n"
    "this line has no separator\n"
    "\n"
    "[ Counters ]\n"
    "shows=3\n"
    "# comment\n"
    "[promo]\n"
    "extra=1\n";

TEST(IniRead, SectionsNamesAndValues) {
  const IniFile ini = IniFile::Parse(STATUS);
  EXPECT_EQ(ini.Sections(), (Strings{"", "Promo", "Counters"}));
  EXPECT_EQ(ini.Get("", "top", "-"), "global");
  EXPECT_EQ(ini.Get("Promo", "title", "-"), "Big Sale");
  EXPECT_EQ(ini.Get("PROMO", "URL", "-"), "http://example.test/a=b");
  EXPECT_EQ(ini.Get("promo", "extra", "-"), "1");
  EXPECT_EQ(ini.Get("Counters", "shows", "-"), "3");
  EXPECT_EQ(ini.Get("Counters", "missing", "fallback"), "fallback");
  EXPECT_TRUE(ini.Has("counters", "shows"));
  EXPECT_FALSE(ini.Has("Promo", "this line has no separator"));
  EXPECT_EQ(ini.Names("Promo"), (Strings{"title", "url", "extra"}));
}

TEST(IniRead, LoadGivesNothingForAnAbsentFile) {
  test::TempDataFolder folder;
  EXPECT_FALSE(IniFile::Load("absent.ini"));
  test::WriteText(folder.path / "present.ini", "[a]\nb=c\n");
  auto ini = IniFile::Load("present.ini");
  ASSERT_TRUE(ini);
  EXPECT_EQ(ini->Get("a", "b", ""), "c");
}

TEST(IniWrite, ReplacesAddsAndKeepsEveryOtherLine) {
  struct Case {
    const char* section;
    const char* name;
    const char* value;
    std::string expected;
  };
  const Case cases[] = {
      {"Counters", "shows", "4",
       "; written by the game\ntop = global\n[Promo]\ntitle =  Big Sale  \nurl=http://example.test/a=b\n"
       "this line has no separator\n\n[ Counters ]\nshows=4\n# comment\n[promo]\nextra=1\n"},
      {"counters", "clicks", "1",
       "; written by the game\ntop = global\n[Promo]\ntitle =  Big Sale  \nurl=http://example.test/a=b\n"
       "this line has no separator\n\n[ Counters ]\nshows=3\nclicks=1\n# comment\n[promo]\nextra=1\n"},
      {"Promo", "extra", "2",
       "; written by the game\ntop = global\n[Promo]\ntitle =  Big Sale  \nurl=http://example.test/a=b\n"
       "this line has no separator\n\n[ Counters ]\nshows=3\n# comment\n[promo]\nextra=2\n"},
      {"", "top", "g2",
       "; written by the game\ntop=g2\n[Promo]\ntitle =  Big Sale  \nurl=http://example.test/a=b\n"
       "this line has no separator\n\n[ Counters ]\nshows=3\n# comment\n[promo]\nextra=1\n"},
      {"New", "k", "v",
       "; written by the game\ntop = global\n[Promo]\ntitle =  Big Sale  \nurl=http://example.test/a=b\n"
       "this line has no separator\n\n[ Counters ]\nshows=3\n# comment\n[promo]\nextra=1\n\n[New]\nk=v\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "." + c.name);
    const std::string written = IniFile::WithValue(STATUS, c.section, c.name, c.value);
    EXPECT_EQ(written, c.expected);
    EXPECT_EQ(IniFile::Parse(written).Get(c.section, c.name, "-"), c.value);
  }
}

TEST(IniWrite, DuplicatesAndContinuationsOfTheKeyGo) {
  const std::string text = "[a]\nk=1\n  more\nother=x\nk=2\n";
  const std::string written = IniFile::WithValue(text, "a", "k", "3");
  EXPECT_EQ(written, "[a]\nk=3\nother=x\n");
  EXPECT_EQ(IniFile::Parse(written).Get("a", "k", "-"), "3");
}

TEST(IniWrite, SetValueRoundTripsThroughTheFileWithCleanValues) {
  test::TempDataFolder folder;
  test::LogCapture log;
  ASSERT_TRUE(IniFile::SetValue("status.ini", "Ad", "title", "Play [now]\n[evil]\x01\x7f\tgame"));
  ASSERT_TRUE(IniFile::SetValue("status.ini", "Ad", "shows", "1"));
  ASSERT_TRUE(IniFile::SetValue("status.ini", "Other", "x", "y"));
  ASSERT_TRUE(IniFile::SetValue("status.ini", "Ad", "shows", "2"));

  auto ini = IniFile::Load("status.ini");
  ASSERT_TRUE(ini);
  EXPECT_EQ(ini->Sections(), (Strings{"Ad", "Other"}));
  EXPECT_EQ(ini->Get("Ad", "title", "-"), "Play nowevilgame");
  EXPECT_EQ(ini->Get("Ad", "shows", "-"), "2");
  EXPECT_EQ(ini->Get("Other", "x", "-"), "y");
  EXPECT_EQ(test::ReadText(folder.path / "status.ini"),
            "[Ad]\ntitle=Play nowevilgame\nshows=2\n\n[Other]\nx=y\n");
  EXPECT_EQ(log.Errors(), 0);
}

TEST(IniWrite, RefusesNamesThatWouldNotReadBack) {
  test::TempDataFolder folder;
  test::LogCapture log;
  const std::pair<const char*, const char*> bad[] = {{"a]b", "k"}, {"a", ""},   {"a", "k=v"}, {"a", "[k"},
                                                     {"a", "k\n"}, {"a", ";k"}, {" a", "k"}};
  for (const auto& [section, name] : bad)
    EXPECT_FALSE(IniFile::SetValue("x.ini", section, name, "v")) << name;
  EXPECT_FALSE(std::filesystem::exists(folder.path / "x.ini"));
}

}  // namespace
}  // namespace engine
