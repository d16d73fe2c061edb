/*
 * Tests the pool that hands out effect copies by id and takes them back when their life time has
 * run out. A factory built from a template makes each entry's copies up front as inactive
 * children; a request activates the copy that has waited longest or makes a new one, and the
 * returner on the copy switches it off later. Some tests run on the game's own pool template,
 * others write small templates into a temporary data folder. Time moves only when a test runs
 * frames, so copies go back only then.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreSceneFixture.h"
#include "core/CoreRegistration.h"
#include "core/room/PoolReturner.h"
#include "core/room/PrefabsFactory.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Registers the engine and core component types before a test body runs, because templates name
// their components by type and could not be built without them.
class EffectsPool : public coretest::CoreSceneFixture {
 protected:
  EffectsPool() {
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterCoreComponents(registry);
    engine::InstallDataLayer();
  }

  // Gives null both when the template cannot be instantiated and when its root has no factory, so
  // callers assert on the result before using it.
  PrefabsFactory* BuildFactory(const char* templatePath, engine::Vec3 at = {}) {
    engine::GameObject* root = engine::Instantiate(templatePath, nullptr, at);
    return root ? root->GetComponent<PrefabsFactory>() : nullptr;
  }

  // The copies waiting under the factory for one id.
  static std::vector<engine::GameObject*> Waiting(const PrefabsFactory& factory, const std::string& id) {
    // A copy carries its entry's id as its object name, so name and inactive state together pick
    // out the waiting ones. A copy in use is still a child but is left out.
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* child : factory.Object().Children())
      if (child->Name() == id && !child->ActiveSelf()) out.push_back(child);
    return out;
  }

  // Frames until a copy's life time has surely run out.
  void Outlive(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 2); }
};

// A data folder of its own holding a one-emitter effect and the entries one test names.
class EffectsPoolOnFixtureData : public EffectsPool {
 protected:
  // The file name and the id are separate, so two entries in different files can claim the same
  // id.
  struct Entry {
    std::string file, id;
    int poolSize;
    float lifeTime;
  };

  // The old data root is read in the initializer list, before the body points the resources at the
  // temporary folder.
  EffectsPoolOnFixtureData() : previousRoot_(engine::Resources::DataRoot()) {
    engine::Resources::SetDataRoot(folder.path / "data");
    Write("Prefabs/Spark.json",
          R"({"components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": false}]})");
  }
  // Runs before the base class removes the temporary folder, so the data root never points at a
  // folder that is already gone.
  ~EffectsPoolOnFixtureData() override { engine::Resources::SetDataRoot(previousRoot_); }

  // Writes one file per entry, then a pool template that lists them, and only then builds the
  // factory, which needs all of them on disk. Entries A and B give the list "Pool/A", "Pool/B".
  PrefabsFactory* BuildFactoryOf(const std::vector<Entry>& entries) {
    std::string list;
    for (const Entry& e : entries) {
      Write("Pool/" + e.file + ".json",
            "{\"poolSize\": " + std::to_string(e.poolSize) + ", \"lifeTime\": " + std::to_string(e.lifeTime) +
                ", \"prefab\": \"Prefabs/Spark\", \"prefabID\": \"" + e.id + "\"}");
      list += (list.empty() ? "\"Pool/" : ", \"Pool/") + e.file + "\"";
    }
    Write("Prefabs/Pool.json",
          "{\"components\": [{\"type\": \"PrefabsFactory\", \"prefabs\": [" + list + "]}]}");
    return BuildFactory("Prefabs/Pool");
  }

  // Paths are relative to the Resources folder under the data root. The unnamed stream closes at
  // the end of its statement, so the text is fully written before anything reads it.
  void Write(const std::string& path, const std::string& text) {
    const auto file = folder.path / "data" / "Resources" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

 private:
  std::filesystem::path previousRoot_;
};

TEST_F(EffectsPool, TheLevelPoolParksEveryEntrysCopiesInactiveUnderItselfAtTheOrigin) {
  // The position passed in is deliberately not the origin; the factory has to end up at zero
  // regardless.
  PrefabsFactory* factory = BuildFactory("Prefabs/Effects/EffectsPool", {3, 4, 0});
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory->GetTransform().Position(), (engine::Vec3{0, 0, 0}));
  // Without this an empty list would skip the loop below and the test would pass having checked
  // nothing.
  ASSERT_FALSE(factory->prefabs.empty());
  std::size_t copies = 0;
  for (const auto& ref : factory->prefabs) {
    const PrefabInstance* entry = ref.Get();
    ASSERT_NE(entry, nullptr) << ref.Path();
    const auto waiting = Waiting(*factory, entry->prefabID);
    EXPECT_EQ(waiting.size(), static_cast<std::size_t>(entry->poolSize)) << entry->prefabID;
    copies += waiting.size();
    for (engine::GameObject* copy : waiting) {
      // Waiting copies are parked at (-1000, -1000, 0) until somebody places them.
      EXPECT_EQ(copy->GetTransform().Position(), (engine::Vec3{-1000, -1000, 0}));
      EXPECT_NE(copy->GetComponentInChildren<engine::ParticleSystem>(true), nullptr);
      auto* returner = copy->GetComponent<PoolReturner>();
      ASSERT_NE(returner, nullptr);
      EXPECT_EQ(returner->TargetFactory(), factory);
      EXPECT_EQ(returner->LifeTime(), entry->lifeTime);
      EXPECT_EQ(returner->PrefabID(), entry->prefabID);
    }
  }
  // The per-entry counts add up to the number of children, so the factory holds nothing besides
  // its pool copies.
  EXPECT_EQ(factory->Object().ChildCount(), copies);
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(EffectsPool, CopiesGoOutComeBackByThemselvesAndAreReusedFirstInFirstOut) {
  PrefabsFactory* factory = BuildFactory("Prefabs/Effects/EffectsPool");
  ASSERT_NE(factory, nullptr);
  for (const auto& ref : factory->prefabs) {
    const PrefabInstance& entry = *ref.Get();
    const std::string& id = entry.prefabID;
    // Counted anew for each entry, because every earlier entry has already grown the pool by one
    // copy.
    const std::size_t made = factory->Object().ChildCount();

    engine::GameObject* first = factory->GetPrefab(id);
    ASSERT_NE(first, nullptr) << id;
    EXPECT_TRUE(first->ActiveInHierarchy());
    // A copy in use stays a child of the factory, which is why the child count below measures how
    // many were ever made.
    EXPECT_EQ(first->Parent(), &factory->Object());
    first->GetTransform().SetPosition({1, 2, 0});
    first->GetComponent<engine::ParticleSystem>()->Play();
    // The life time is turned into frames at 60 a second plus two spare, so 1 second becomes 62
    // frames and rounding cannot leave the copy active.
    Outlive(entry.lifeTime);
    EXPECT_FALSE(first->ActiveSelf()) << id;
    EXPECT_EQ(Waiting(*factory, id).size(), static_cast<std::size_t>(entry.poolSize));

    // The returned copy waits behind the others; a burst one larger than the pool adds exactly one copy.
    std::vector<engine::GameObject*> burst;
    // The loop runs to poolSize inclusive, one request more than there are waiting copies.
    for (int i = 0; i <= entry.poolSize; ++i) burst.push_back(factory->GetPrefab(id));
    // The returned copy joined the back of the queue, so it is the last one served from the pool:
    // with a pool of 3 it is burst[2], and burst[3] is the new one.
    EXPECT_EQ(burst[static_cast<std::size_t>(entry.poolSize) - 1], first) << id;
    EXPECT_EQ(factory->Object().ChildCount(), made + 1) << id;
    for (engine::GameObject* copy : burst) EXPECT_TRUE(copy && copy->ActiveSelf());

    Outlive(entry.lifeTime);
    EXPECT_EQ(Waiting(*factory, id).size(), static_cast<std::size_t>(entry.poolSize) + 1);
    // The pool now holds poolSize + 1 copies, so a burst of the same size is served entirely from
    // waiting ones.
    for (int i = 0; i <= entry.poolSize; ++i) factory->GetPrefab(id);
    EXPECT_EQ(factory->Object().ChildCount(), made + 1) << "steady play makes nothing new";
    Outlive(entry.lifeTime);
  }
}

TEST_F(EffectsPool, AnUnknownIdGivesNothingAndNamesItselfInTheLog) {
  PrefabsFactory* factory = BuildFactory("Prefabs/Effects/EffectsPool");
  ASSERT_NE(factory, nullptr);
  const std::size_t made = factory->Object().ChildCount();
  for (const char* id : {"Sparkles", "hitsparks", ""}) {
    EXPECT_EQ(factory->GetPrefab(id), nullptr) << id;
    EXPECT_TRUE(log.Mentions(std::string("No Prefab Group") + id)) << id;
  }
  // A failed request must not leave a half-made child behind.
  EXPECT_EQ(factory->Object().ChildCount(), made);
}

TEST_F(EffectsPoolOnFixtureData, TheFirstOfTwoEntriesWithOneIdStaysInForce) {
  // The entries differ in pool size and life time, so each check below can tell which of them won.
  PrefabsFactory* factory = BuildFactoryOf({{"A", "Twin", 1, 1.0f}, {"B", "Twin", 3, 2.0f}});
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(log.Count("Duplicated Prefab Entry"), 1);
  ASSERT_EQ(Waiting(*factory, "Twin").size(), 1u);
  // Uses up the only waiting copy, which forces the next request to make one. That grown copy
  // shows whose life time is applied: 1 second from the first entry, not 2.
  factory->GetPrefab("Twin");
  engine::GameObject* grown = factory->GetPrefab("Twin");
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown->GetComponent<PoolReturner>()->LifeTime(), 1.0f);
}

TEST_F(EffectsPoolOnFixtureData, AnEmptyEntryMakesItsCopyOnTheFirstRequestAndReusesItWhereItWasLeft) {
  // A pool size of 0 is valid: nothing is made up front, but the id is known and can be requested.
  PrefabsFactory* factory = BuildFactoryOf({{"Empty", "Empty", 0, 0.25f}});
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory->Object().ChildCount(), 0u);
  engine::GameObject* copy = factory->GetPrefab("Empty");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(factory->Object().ChildCount(), 1u);
  // Reuse does not reset the position, so a caller that wants the copy elsewhere has to place it
  // after each request.
  copy->GetTransform().SetPosition({2, -1, 0});
  Outlive(0.25f);
  ASSERT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(factory->GetPrefab("Empty"), copy);
  EXPECT_EQ(copy->GetTransform().Position(), (engine::Vec3{2, -1, 0}));
  EXPECT_EQ(factory->Object().ChildCount(), 1u);
}

TEST_F(EffectsPoolOnFixtureData, ACopyWithNoLifeTimeReturnsAtTheFirstFrameAfterItGoesOut) {
  PrefabsFactory* factory = BuildFactoryOf({{"Flash", "Flash", 1, 0.0f}});
  ASSERT_NE(factory, nullptr);
  engine::GameObject* copy = factory->GetPrefab("Flash");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->ActiveSelf());
  // With a life time of 0 the copy is still active straight after the request; a single frame is
  // enough to send it back.
  Frames(1);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(factory->GetPrefab("Flash"), copy);
}

TEST_F(EffectsPoolOnFixtureData, TwoRequestsInOneFrameGiveTheWaitingCopyAndANewOne) {
  PrefabsFactory* factory = BuildFactoryOf({{"One", "One", 1, 1.0f}});
  ASSERT_NE(factory, nullptr);
  // The at() call throws if nothing is waiting, so a broken pool fails here and not through a bad
  // pointer later.
  engine::GameObject* waiting = Waiting(*factory, "One").at(0);
  engine::GameObject* first = factory->GetPrefab("One");
  engine::GameObject* second = factory->GetPrefab("One");
  EXPECT_EQ(first, waiting);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // A copy made on demand has to come out active and named like the pooled ones, since the name is
  // how it is found again.
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_EQ(second->Name(), "One");
  EXPECT_EQ(factory->Object().ChildCount(), 2u);
}

TEST_F(EffectsPoolOnFixtureData, AnEntryWhoseTemplateIsMissingGivesNothingRatherThanAnEmptyCopy) {
  // Written by hand because the entry helper always points at the Spark template, which exists.
  Write("Pool/Lost.json", R"({"poolSize": 2, "lifeTime": 1, "prefab": "Prefabs/Gone", "prefabID": "Lost"})");
  Write("Prefabs/Pool.json", R"({"components": [{"type": "PrefabsFactory", "prefabs": ["Pool/Lost"]}]})");
  PrefabsFactory* factory = BuildFactory("Prefabs/Pool");
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory->Object().ChildCount(), 0u);
  EXPECT_EQ(factory->GetPrefab("Lost"), nullptr);
  // The id itself is registered, so the unknown-id message would mislead; the log has to name the
  // missing template instead.
  EXPECT_FALSE(log.Mentions("No Prefab Group"));
  EXPECT_TRUE(log.Mentions("pool entry \"Lost\" has no template"));
}

}  // namespace
