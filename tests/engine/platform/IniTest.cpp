/*
 * Checks reading and writing of INI text by IniFile. The read tests parse text and compare
 * sections, names and values, covering order, letter case, repeated entries and lines that are no
 * entries. The write tests change one value, parse the result again and require the other entries
 * to be as before. SetValue does the same on a file in the data folder, so those tests set up a
 * temporary folder first.
 */
#include "engine/platform/Ini.h"

#include <gtest/gtest.h>

#include <cctype>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

// The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
// char can have.
std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

// Sample with a key before any section, a value that itself contains "=", a line without a
// separator, and [promo] repeating [Promo] in other letter case.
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
  // Keys ahead of the first header belong to the section named "". The later [promo] joins
  // "Promo", which keeps its first spelling and place, and the blanks inside "[ Counters ]" are
  // trimmed.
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

TEST(IniRead, ValuesOfAnyLengthAndTextAreReadWhole) {
  // A reader with a fixed line buffer could cut this value and take the rest, "evil=1", for an
  // entry of its own.
  const std::string longTail = std::string(300, 'x') + " evil=1";
  const std::string huge(20 * 1024, 'v');
  struct Case {
    std::string line;
    std::string value;
  };
  const Case cases[] = {
      {"k=" + huge, huge},
      {"k = a ; b", "a ; b"},
      {"k = a: b", "a: b"},
      {"k = a # b", "a # b"},
      {"k=" + longTail, longTail},
      {"k = x = y", "x = y"},
      {"  k\t=  padded \t", "padded"},
      {"k=", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    // The "\r" before the line break must not end up in the value, and "after" shows that reading
    // goes on correctly at the next line, however long this one was.
    const IniFile ini = IniFile::Parse("[s]\n" + c.line + "\r\nafter=1\n");
    EXPECT_EQ(ini.Get("s", "k", "-"), c.value);
    EXPECT_EQ(ini.Names("s"), (Strings{"k", "after"}));
  }
}

TEST(IniRead, CommentsAndOtherLinesAreNoKeys) {
  // The text starts with a UTF-8 byte order mark, which must not hide the [s] header. "[broken"
  // has no closing bracket and opens no section, so k=1 still belongs to s; "=orphan" has no name
  // and is skipped.
  const IniFile ini = IniFile::Parse(
      "\xEF\xBB\xBF[s]\n; k=comment\n  # k=indented comment\na: b\n[broken\nk=1\n=orphan\nk=2\nlast=3");
  EXPECT_EQ(ini.Sections(), (Strings{"s"}));
  // The repeated k keeps the place of its first appearance although its value comes from the last
  // one.
  EXPECT_EQ(ini.Names("s"), (Strings{"k", "last"}));
  EXPECT_EQ(ini.Get("s", "k", "-"), "2");  // a name given twice: its last value
  EXPECT_EQ(ini.Get("s", "last", "-"), "3");
  EXPECT_FALSE(ini.Has("s", "a"));
}

TEST(IniRead, ManyKeysKeepTheirOrder) {
  std::string text = "[s]\n";
  Strings expected;
  for (int i = 0; i < 500; ++i) {
    // 7919 % 500 is 419, which shares no factor with 500, so the 500 names are all different and
    // come in scrambled order: key0, key419, key338 and so on.
    const std::string name = "key" + std::to_string((i * 7919) % 500);
    text += name + "=" + std::to_string(i) + "\n";
    expected.push_back(name);
  }
  const IniFile ini = IniFile::Parse(text);
  EXPECT_EQ(ini.Names("s"), expected);
  EXPECT_EQ(ini.Get("s", expected[123], "-"), "123");
}

TEST(IniWrite, SetsOneKeyAndKeepsEveryOtherEntry) {
  struct Case {
    const char* section;
    const char* name;
    const char* value;
  };
  // In turn: an existing key, a new key under another spelling of the section, a key in the
  // repeated [promo] block, a key before any section, a new section, and a value full of separator
  // characters.
  const Case cases[] = {
      {"Counters", "shows", "4"}, {"counters", "clicks", "1"}, {"Promo", "extra", "2"},
      {"", "top", "g2"},          {"New", "k", "v"},           {"Promo", "title", "a ; b: c=d"},
  };
  const IniFile before = IniFile::Parse(STATUS);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "." + c.name);
    const std::string written = IniFile::WithValue(STATUS, c.section, c.name, c.value);
    EXPECT_NE(written.find("; written by the game"), std::string::npos);
    const IniFile after = IniFile::Parse(written);
    EXPECT_EQ(after.Get(c.section, c.name, "-"), c.value);
    for (const std::string& section : before.Sections()) {
      for (const std::string& name : before.Names(section)) {
        // Names match without regard to case, so the entry just changed has to be skipped the same
        // way; the others must read as before.
        if (Lower(section) == Lower(c.section) && Lower(name) == Lower(c.name)) continue;
        EXPECT_EQ(after.Get(section, name, "-"), before.Get(section, name, "-")) << section << "." << name;
      }
    }
  }
}

TEST(IniWrite, SetValueRoundTripsThroughTheFileWithCleanValues) {
  test::TempDataFolder folder;
  test::LogCapture log;
  // Brackets, line breaks and control characters, the tab among them, are dropped from the value.
  // Left in, the line break would let "[evil]" start a section of its own.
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
  // The second write of shows replaced its line in place, though Other already followed; a new
  // section goes at the end after two empty lines.
  EXPECT_EQ(test::ReadText(folder.path / "status.ini"),
            "[Ad]\ntitle=Play nowevilgame\nshows=2\n\n\n[Other]\nx=y\n");
  EXPECT_EQ(log.Errors(), 0);
}

TEST(IniWrite, RefusesNamesThatWouldNotReadBack) {
  test::TempDataFolder folder;
  test::LogCapture log;
  // Each pair would read back as something else: "]" ends the header early, "k=v" splits at "=",
  // "[k" looks like a header, ";k" is a comment, and the blank in " a" is trimmed.
  const std::pair<const char*, const char*> bad[] = {{"a]b", "k"}, {"a", ""},   {"a", "k=v"}, {"a", "[k"},
                                                     {"a", "k\n"}, {"a", ";k"}, {" a", "k"}};
  for (const auto& [section, name] : bad)
    EXPECT_FALSE(IniFile::SetValue("x.ini", section, name, "v")) << name;
  // The refusal comes before any writing, so not even an empty file is created.
  EXPECT_FALSE(std::filesystem::exists(folder.path / "x.ini"));
}

}  // namespace
}  // namespace engine
