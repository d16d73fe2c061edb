/*
 * Checks that engine state belongs to the current EngineContext. A new context becomes the current
 * one and starts with fresh tables, and when it ends its tables are destroyed and the one before
 * it is current again. Scope braces and declaration order therefore decide which context each step
 * of a test uses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/EngineContext.h"
#include "engine/platform/RunConfig.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

struct Journal {
  std::vector<std::string> lines;
};

Journal& TheJournal() {
  // Static, so it is still there when the tables of an ended context write to it from their
  // destructors.
  static Journal journal;
  return journal;
}

struct First {
  ~First() { TheJournal().lines.push_back("First"); }
};

// Made while it is made asks for First, so First is older and must outlive it.
struct Second {
  // First is finished inside this constructor, before Second itself is, which is what fixes the
  // order of destruction.
  Second() { EngineContext::Current().Table<First>(); }
  ~Second() { TheJournal().lines.push_back("Second"); }
};

TEST(EngineContext, TablesEndWithTheirContextTheLastMadeFirst) {
  TheJournal().lines.clear();
  {
    EngineContext context;
    context.Table<Second>();
    EXPECT_TRUE(TheJournal().lines.empty());
  }
  EXPECT_EQ(TheJournal().lines, (std::vector<std::string>{"Second", "First"}));
}

TEST(EngineContext, ANestedContextStartsAfreshAndTheOuterComesBack) {
  RunConfig::Set("ads.fill", "0.5");
  EngineContext& outer = EngineContext::Current();
  {
    EngineContext inner;
    EXPECT_EQ(&EngineContext::Current(), &inner);
    EXPECT_EQ(RunConfig::Get("ads.fill", "none"), "none");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Changed only to show that it does not leak: the outer scale must still be 1 afterwards.
    Time::SetTimeScale(0.0f);
  }
  EXPECT_EQ(&EngineContext::Current(), &outer);
  EXPECT_EQ(RunConfig::Get("ads.fill", "none"), "0.5");
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST(EngineContext, AHandleKeptFromAnEndedContextNamesNothingInTheNext) {
  // The same steps in two contexts one after the other: the first one's handle must not name the
  // second one's object.
  ObjectRef kept;
  {
    EngineContext first;
    // Declared after its context so that it is destroyed before it.
    Scene scene;
    kept = scene.CreateObject("Old");
    ASSERT_TRUE(kept.Get());
  }
  EngineContext second;
  Scene scene;
  GameObject* fresh = scene.CreateObject("Old");
  EXPECT_EQ(kept.Get(), nullptr);
  EXPECT_FALSE(kept == ObjectRef(fresh));
}

TEST(EngineContext, ScenesReachTheContextTheyWereMadeIn) {
  Scene outerScene;
  // Made between the two scenes, so only the second one belongs to it.
  EngineContext inner;
  Scene innerScene;
  EXPECT_EQ(&innerScene.Context(), &inner);
  EXPECT_NE(&outerScene.Context(), &inner);
  EXPECT_EQ(Scene::Current(), &innerScene);
}

}  // namespace
