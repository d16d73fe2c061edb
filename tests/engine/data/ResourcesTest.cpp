/*
 * Covers loading data, text and templates from the Resources folder, along with the cache behind
 * it. Data records are read leniently, paths may not leave the folder, and asset references count
 * holds that decide what UnloadUnused may drop. The last test checks the default values the
 * registry reports for a component. Apart from that one, the tests use DataFixture and so start
 * with a data folder of their own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/data/DataTestSupport.h"

using namespace engine;
using datatest::Probe;
using datatest::Stats;

namespace {

// Not known to the registry: LoadData reads it through the FromJson overload below, unlike Stats.
struct Tuning {
  float gravity = 1.0f;
  int lives = 3;
  std::string title = "none";
};

// A field that is missing or of the wrong kind leaves the member as it was, so "lives": "many"
// keeps 3.
void FromJson(const OrderedJson& j, Tuning& t) {
  ReadField(j, "gravity", t.gravity);
  ReadField(j, "lives", t.lives);
  ReadField(j, "title", t.title);
}

struct ResourcesTest : datatest::DataFixture, ::testing::Test {};

TEST_F(ResourcesTest, DataRecordsReadLenientlyAndAbsentGivesNothing) {
  data.Write("Tuning/Main.json", R"({"gravity": 2.5, "lives": "many", "extra": true})");
  data.Write("Tuning/Stats.json", R"({"damage": 4, "range": "far", "unknown": 1})");
  data.Write("Tuning/Bad.json", "[1,");

  auto tuning = Resources::LoadData<Tuning>("Tuning/Main");
  ASSERT_TRUE(tuning.has_value());
  EXPECT_FLOAT_EQ(tuning->gravity, 2.5f);
  EXPECT_EQ(tuning->lives, 3);
  EXPECT_EQ(tuning->title, "none");

  // Registry records: wrong kinds keep defaults (reported), unknown keys are ignored.
  auto stats = Resources::LoadData<Stats>("Tuning/Stats");
  ASSERT_TRUE(stats.has_value());
  EXPECT_EQ(stats->damage, 4);
  EXPECT_FLOAT_EQ(stats->range, 2.5f);
  EXPECT_FALSE(log.Mentions("unknown"));

  EXPECT_FALSE(Resources::LoadData<Tuning>("Tuning/Absent").has_value());
  // An absent file and a broken one both give nothing, but the broken one is named in the log.
  EXPECT_FALSE(Resources::LoadData<Tuning>("Tuning/Bad").has_value());
  EXPECT_TRUE(Logged("Tuning/Bad.json: not valid JSON"));
  // LoadData hands out a value of its own, while Load returns a handle to a cached object, which
  // the next line compares.
  EXPECT_EQ(Resources::Load<Tuning>("Tuning/Main")->gravity, 2.5f);
  EXPECT_EQ(Resources::Load<Tuning>("Tuning/Main"), Resources::Load<Tuning>("Tuning/Main"));  // cached
}

TEST_F(ResourcesTest, PathsOutsideTheResourceFolderAreRefused) {
  data.Write("Inside.txt", "in");
  // A real file outside the folder, so that a failed Find shows a refusal and not merely a missing
  // file.
  std::ofstream(data.root / "Outside.txt") << "out";
  EXPECT_EQ(Resources::LoadText("Inside"), "in");
  // Climbing out, an absolute path, climbing out by way of a subfolder, and no path at all.
  for (const char* path : {"../Outside", "/etc/hostname", "Sub/../../Outside", ""})
    EXPECT_FALSE(Resources::Find(path).has_value()) << path;
}

TEST_F(ResourcesTest, AssetReferencesCountTheirHoldsAndSurviveUnloadWhileHeld) {
  data.Write("Texts/A.txt", "alpha");
  const std::string path = "Texts/A";
  {
    AssetRef<std::string> a(path);
    EXPECT_EQ(Resources::HoldCount<std::string>(path), 0);  // nothing loads before it is needed
    // The first Get loads the text and takes the hold.
    ASSERT_NE(a.Get(), nullptr);
    EXPECT_EQ(*a.Get(), "alpha");
    AssetRef<std::string> b = a;
    EXPECT_EQ(Resources::HoldCount<std::string>(path), 2);
    // A move passes the hold along, where the copy above added one, so the count stays at 2.
    AssetRef<std::string> c = std::move(b);
    EXPECT_EQ(Resources::HoldCount<std::string>(path), 2);
    EXPECT_EQ(c.Get(), a.Get());
    c.Release();
    EXPECT_EQ(Resources::HoldCount<std::string>(path), 1);
    // One reference still holds the text, so it stays cached.
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::CachedCount(), 1u);
    // A new path gives up the old hold at once, before anything is loaded from the new one.
    a.SetPath("Texts/Missing");
    EXPECT_EQ(Resources::HoldCount<std::string>(path), 0);
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_TRUE(log.Mentions("asset \"Texts/Missing\" not found"));
    a.SetPath(path);
    // Setting the path back is not enough; the hold returns only with Get.
    a.Get();
    EXPECT_EQ(Resources::HoldCount<std::string>(path), 1);
  }
  EXPECT_EQ(Resources::HoldCount<std::string>(path), 0);
  // With all references gone the count is 0, but the text stays cached until this call.
  Resources::UnloadUnused();
  EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST_F(ResourcesTest, KeptObjectsKeepTheirAssetsAcrossSceneChanges) {
  data.Write("Texts/Kept.txt", "kept");
  data.Write("Texts/Dropped.txt", "dropped");
  data.Write("Scenes/Empty.json", R"({"objects": []})");
  GameObject* kept = scene.CreateObject("Kept");
  kept->AddComponent<Probe>()->note.SetPath("Texts/Kept");
  // SetPath alone loads nothing, so Get is needed for the component to hold its text.
  kept->GetComponent<Probe>()->note.Get();
  scene.DontDestroyOnLoad(kept);
  GameObject* dropped = scene.CreateObject("Dropped");
  dropped->AddComponent<Probe>()->note.SetPath("Texts/Dropped");
  dropped->GetComponent<Probe>()->note.Get();
  Resources::Load<std::string>("Texts/Loose");  // absent: never cached
  EXPECT_EQ(Resources::CachedCount(), 2u);

  SceneManager::LoadScene("Empty");
  // The requested scene change is carried out during this frame.
  Frames(1);
  EXPECT_EQ(Resources::HoldCount<std::string>("Texts/Kept"), 1);
  EXPECT_EQ(Resources::HoldCount<std::string>("Texts/Dropped"), 0);
  // The scene template itself is cached now; the dropped text is gone.
  EXPECT_EQ(Resources::CachedCount(), 2u);
  // Both calls give the same cached template.
  EXPECT_EQ(Resources::LoadTemplate("Scenes/Empty"), Resources::LoadTemplate("Scenes/Empty"));
}

// Runs without the fixture and therefore registers the test types itself.
TEST(ComponentRegistryTest, DefaultsComeFromAFreshlyMadeComponent) {
  datatest::RegisterTestTypes();
  const TypeDescription* d = ComponentRegistry::Instance().Find("Probe");
  ASSERT_NE(d, nullptr);
  OrderedJson defaults = d->Defaults();
  // The values come from the member initialisers of Probe, so changing those there also changes
  // what is expected here.
  EXPECT_EQ(defaults["speed"], 1.5);
  EXPECT_EQ(defaults["count"], 3);
  EXPECT_EQ(defaults["label"], "none");
  EXPECT_EQ(defaults["mode"], 0);
  EXPECT_EQ(defaults["stats"]["range"], 2.5);
  EXPECT_EQ(defaults["direction"].dump(), R"({"x":0.0,"y":1.0})");
  EXPECT_EQ(defaults.begin().key(), "flag");  // declaration order
  EXPECT_NE(ComponentRegistry::Instance().Create("Door"), nullptr);
  EXPECT_EQ(ComponentRegistry::Instance().Create("Nope"), nullptr);
}

}  // namespace
