/*
 * Loads a skin list and a skin atlas from fixture files through the resource layer, checks their
 * fields, and writes each record back to text to compare it with its file. The fixture points the
 * shared data root at the test records while a test runs and puts the former root back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/Resources.h"
#include "engine/platform/PlatformTestSupport.h"
#include "meta/skins/SkinData.h"

namespace {

// Designer records with a value other than the new one in every field.
class SkinsRecords : public ::testing::Test {
 protected:
  SkinsRecords() {
    engine::Resources::SetDataRoot(std::filesystem::path(TS_SOURCE_DIR) / "tests/data/records");
  }
  ~SkinsRecords() override { engine::Resources::SetDataRoot(previousRoot); }
  // Its initialiser runs before the constructor body, so it holds the root from before
  // SetDataRoot.
  std::filesystem::path previousRoot = engine::Resources::DataRoot();

  static std::string Fixture(const char* name) {
    return engine::test::ReadText(std::filesystem::path(TS_SOURCE_DIR) / "tests/data/records/Resources" /
                                  name);
  }
};

TEST_F(SkinsRecords, ListAndAtlasReadEveryFieldAndWriteBackByteIdentical) {
  const auto list = engine::Resources::LoadData<Skins::SkinsList>("SkinsList");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->skinsData.size(), 2u);
  const Skins::SkinData& blue = list->skinsData[1];
  EXPECT_EQ(blue.name, "Blüe \"B\"");
  EXPECT_EQ(blue.id, "Blue");
  EXPECT_EQ(blue.unlockedIcon, "Skins/Icons/Blue");
  EXPECT_EQ(blue.shadowIcon, "Skins/Icons/Blue_shadow");
  EXPECT_EQ(blue.skinAtlas, "Skins/Blue");
  EXPECT_EQ(blue.price, 2500);
  EXPECT_FALSE(blue.isDefault);
  EXPECT_TRUE(list->skinsData[0].isDefault);
  // Comparing whole texts also covers field order, layout and the escaping of the quotes and the
  // umlaut in the name.
  EXPECT_EQ(engine::ToJsonText(*list), Fixture("SkinsList.json"));

  const auto atlas = engine::Resources::LoadData<Skins::SkinAtlas>("Skins/Blue");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->meshes, (std::vector<std::string>{"Blue_Head", "Blue_Body", "Blue_ArmL"}));
  EXPECT_EQ(engine::ToJsonText(*atlas), Fixture("Skins/Blue.json"));
}

}  // namespace
