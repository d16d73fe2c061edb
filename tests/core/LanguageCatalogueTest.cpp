/*
 * Checks the game's text catalogue from two sides. A fixture points the shared data root at a
 * folder of its own, writes a small catalogue there, and reads the texts back by key through
 * LanguageController. A separate test needs no controller: it scans the shipped catalogue in the
 * source tree, line by line, for section headers that occur twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "CoreSceneFixture.h"
#include "engine/data/Resources.h"

namespace {

// The catalogue as the game loads it: a file under the resources of a data root of its own.
class LanguageCatalogue : public coretest::CoreSceneFixture {
 protected:
  // The old root is read in the initializer list, before the body replaces it. It is static state
  // that outlives the test, so the destructor puts it back.
  LanguageCatalogue() : previousRoot_(engine::Resources::DataRoot()) {
    engine::Resources::SetDataRoot(folder.path / "data");
  }
  ~LanguageCatalogue() override { engine::Resources::SetDataRoot(previousRoot_); }

  void WriteCatalogue(const std::string& text) {
    const auto file = folder.path / "data" / "Resources" / "Languages" / "Strings_English.ini";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::filesystem::path previousRoot_;
};

TEST_F(LanguageCatalogue, TextsOfAnyLengthAndPunctuationReadBackWhole) {
  std::string longText;
  while (longText.size() < 300) longText += "Word^and#more; ";
  // Twenty repeats of the 15-character phrase already give 300. The blank at the end becomes a
  // full stop, so trimming cannot shorten the expected text.
  longText.resize(300);
  longText.back() = '.';
  // If a long line were read in pieces, the end of this one would look like a key of its own.
  const std::string tailLikeAKey = std::string(250, 'y') + " text=tail";
  WriteCatalogue("; texts of the game\n[Long]\ntext = " + longText + "\n[Semicolon]\ntext = a ; b\n" +
                 "[Colon]\ntext=a: b\n[Tail]\ntext = " + tailLikeAKey + "\n[After]\ntext = after\n");

  LanguageController* texts = LanguageController::Instance();
  ASSERT_NE(texts, nullptr);
  EXPECT_EQ(texts->GetString("Long"), longText);
  EXPECT_EQ(texts->GetString("Semicolon"), "a ; b");
  EXPECT_EQ(texts->GetString("Colon"), "a: b");
  EXPECT_EQ(texts->GetString("Tail"), tailLikeAKey);
  EXPECT_EQ(texts->GetString("After"), "after");
  EXPECT_FALSE(log.Mentions("MISSING LANG"));
}

}  // namespace

// Keys are appended by whoever adds a screen: a key written twice would leave one of the two texts unseen.
TEST(ShippedCatalogue, NamesEveryKeyOnce) {
  std::ifstream file(std::filesystem::path(TS_SOURCE_DIR) / "data/Resources/Languages/Strings_English.ini");
  ASSERT_TRUE(file.good());
  std::set<std::string> seen;
  for (std::string line; std::getline(file, line);) {
    if (line.size() < 2 || line.front() != '[') continue;
    EXPECT_TRUE(seen.insert(line).second) << line << " twice";
  }
  // Without a lower bound, a file with no section headers would pass.
  EXPECT_GT(seen.size(), 50u);
}
