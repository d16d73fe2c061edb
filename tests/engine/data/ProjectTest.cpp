/*
 * Checks the project table and the colour text format. The project tests read and change state
 * that belongs to the whole process, so each begins with Reload to get back to the table on disk.
 * The colour test needs no setup: it runs a table of texts through the parser and then checks the
 * writer, including values out of range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/HtmlColor.h"
#include "engine/data/Project.h"

using namespace engine;

namespace {

TEST(ProjectTest, LayerTableNamesTheGameLayers) {
  Project::Reload();
  EXPECT_EQ(Project::LayerIndex("Default"), 0);
  EXPECT_EQ(Project::LayerName(0), "Default");
  for (const char* name : {"Bullet", "Enemy", "Rocket", "Player", "Grenade", "Trampoline", "Weapon"}) {
    const int index = Project::LayerIndex(name);
    // The index has to be valid before it is turned back into a name, which must give the same
    // name again.
    ASSERT_GE(index, 0) << name;
    EXPECT_EQ(Project::LayerName(index), name);
  }
  EXPECT_EQ(Project::LayerIndex("Lava"), -1);
  EXPECT_EQ(Project::LayerIndex(""), -1);  // unnamed layers are not found by an empty name
  // Layer indexes run from 0 to 31; either side of that range gives an empty name.
  EXPECT_EQ(Project::LayerName(32), "");
  EXPECT_EQ(Project::LayerName(-1), "");
  EXPECT_EQ(Project::SortingLayerIndex("Default"), 0);
  EXPECT_EQ(Project::SortingLayerIndex("AlwaysTop"), 1);
  EXPECT_EQ(Project::SortingLayerIndex("Nope"), -1);
  EXPECT_TRUE(Project::HasTag("Untagged"));
  EXPECT_FLOAT_EQ(Project::Gravity().x, 0.0f);
  EXPECT_FLOAT_EQ(Project::Gravity().y, -9.81f);
}

TEST(ProjectTest, CollisionMatrixIsSymmetricAndCountsChanges) {
  Project::Reload();
  const int bullet = Project::LayerIndex("Bullet");
  const int player = Project::LayerIndex("Player");
  const int enemy = Project::LayerIndex("Enemy");
  // The shipped table lets bullets fly through enemy bodies and nothing else.
  for (int a = 0; a < Project::LAYER_COUNT; ++a)
    for (int b = 0; b < Project::LAYER_COUNT; ++b) {
      const bool ignored = (a == bullet && b == enemy) || (a == enemy && b == bullet);
      ASSERT_EQ(Project::Collides(a, b), !ignored) << a << " " << b;
    }
  const auto version = Project::CollisionMatrixVersion();
  // Set in one order and read in the other, since a pair has one shared setting.
  Project::SetCollides(bullet, player, false);
  EXPECT_FALSE(Project::Collides(player, bullet));
  EXPECT_TRUE(Project::Collides(bullet, bullet));
  EXPECT_EQ(Project::CollisionMatrixVersion(), version + 1);
  Project::SetCollides(player, bullet, false);  // no change, no refilter
  EXPECT_EQ(Project::CollisionMatrixVersion(), version + 1);
  Project::SetCollides(31, 31, false);
  EXPECT_FALSE(Project::Collides(31, 31));
  // Indexes out of range change nothing. Only the bullet and player pair and the 31 and 31 pair
  // really changed, so the version has moved by exactly 2.
  Project::SetCollides(32, 0, false);
  Project::SetCollides(-1, 0, false);
  EXPECT_FALSE(Project::Collides(32, 0));
  EXPECT_EQ(Project::CollisionMatrixVersion(), version + 2);
  // Puts the table on disk back for later tests. The version still moves forward, so code that
  // remembers an old version can tell that it must look again.
  Project::Reload();
  EXPECT_TRUE(Project::Collides(bullet, player));
  EXPECT_GT(Project::CollisionMatrixVersion(), version + 2);
}

TEST(HtmlColorTest, ParsesHexAndNamesAndWritesRgb) {
  struct Case {
    const char* text;
    bool ok;
    Color color;
  };
  // Each pair of hex digits is divided by 255: 80 is 128, giving 128 / 255. Two more digits add
  // alpha, so 40 is 64 / 255; without them alpha is 1. Four digits, letters beyond F, a missing #
  // and words that only begin with a colour name are refused.
  const Case cases[] = {
      {"#FF8000", true, {1, 128.0f / 255, 0, 1}},
      {"#ff800040", true, {1, 128.0f / 255, 0, 64.0f / 255}},
      {"red", true, {1, 0, 0, 1}},
      {"Cyan", true, {0, 1, 1, 1}},
      {"#FF80", false, {}},
      {"#GG0000", false, {}},
      {"FF0000", false, {}},
      {"", false, {}},
      {"reddish", false, {}},
  };
  for (const Case& c : cases) {
    auto parsed = ParseHtmlColor(c.text);
    ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
    // Refused text leaves the result empty, so it must not be dereferenced below.
    if (!c.ok) continue;
    EXPECT_NEAR(parsed->r, c.color.r, 1e-6) << c.text;
    EXPECT_NEAR(parsed->g, c.color.g, 1e-6) << c.text;
    EXPECT_NEAR(parsed->b, c.color.b, 1e-6) << c.text;
    EXPECT_NEAR(parsed->a, c.color.a, 1e-6) << c.text;
  }
  // Half of 255 is 127.5, which rounds up to 128, or 80 in hex. Alpha is dropped.
  EXPECT_EQ(ToHtmlRgb({1, 0.5f, 0, 0.2f}), "#FF8000");
  // Values are clamped to 0 to 1 before writing, and NaN is written as 0.
  EXPECT_EQ(ToHtmlRgb({2, -1, NAN, 1}), "#FF0000");
  EXPECT_EQ(ToHtmlRgb(*ParseHtmlColor("#12ABef")), "#12ABEF");
}

}  // namespace
