/*
 * Checks that static fields wrapped for class-wide use keep their state in the current engine
 * context and not in the process. Constructing a context makes it current with every field tested
 * here at its declared value, and ending it brings back the values of the context around it. The
 * same holds for plain values, for listener lists on events and subjects, and for the game's own
 * hub and switches, so the tests open contexts in inner blocks and look at the fields before,
 * inside and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClassWide.h"
#include "core/GameActions.h"
#include "core/Observable.h"
#include "core/save/Globals.h"
#include "engine/EngineContext.h"

namespace {

struct Fields {
  // Two fields share both type and starting value, so storage keyed by either of these alone would
  // mix them up.
  static inline ClassWide<int> count{7};
  static inline ClassWide<int> other{7};
  static inline ClassWide<std::vector<std::string>> names{{"first"}};
  static inline const Observable::ClassWideEvent<int> changed;
  static inline const Observable::ClassWideSubject<> rung;
};

TEST(ClassWideField, StartsAtItsDeclaredValueInEachContextAndComesBackWhenANestedOneEnds) {
  EXPECT_EQ(Fields::count.Get(), 7);
  Fields::count = 9;
  // The arrow reaches the stored vector itself, so this changes the value in place, unlike the
  // whole assignment above it.
  Fields::names->push_back("second");
  {
    engine::EngineContext nested;
    EXPECT_EQ(Fields::count.Get(), 7);
    EXPECT_EQ(Fields::names->size(), 1u);
    // This write belongs to the nested context and ends with it; the outer 9 must be what comes
    // back.
    Fields::count = 11;
  }
  EXPECT_EQ(Fields::count.Get(), 9);
  EXPECT_EQ(Fields::names.Get(), (std::vector<std::string>{"first", "second"}));
}

TEST(ClassWideField, TwoFieldsOfOneTypeHoldTheirOwnValues) {
  Fields::count = 1;
  Fields::other = 2;
  EXPECT_EQ(Fields::count.Get(), 1);
  EXPECT_EQ(Fields::other.Get(), 2);
}

TEST(ClassWideField, EventsAndSubjectsKeepTheirListenersInTheirContext) {
  std::vector<int> heard;
  int rings = 0;
  auto listener = Observable::Callback<int>::Of(&heard, 1, [&heard](int v) { heard.push_back(v); });
  auto ringer = Observable::Callback<>::Of(&rings, 1, [&rings] { ++rings; });
  Fields::changed.Add(listener);
  Fields::rung.Register(ringer);
  {
    engine::EngineContext nested;
    EXPECT_FALSE(Fields::changed.HasListeners());
    EXPECT_EQ(Fields::rung.Count(), 0u);
    // The nested context has no listeners, so raising both here must reach nobody. A leak would
    // put a 1 into heard and bring rings to 2.
    Fields::changed.Invoke(1);
    Fields::rung.Rise();
  }
  Fields::changed.Invoke(2);
  Fields::rung.Rise();
  EXPECT_EQ(heard, std::vector<int>{2});
  EXPECT_EQ(rings, 1);
  // Removal takes the same callback object that was added, and the event is empty again
  // afterwards.
  Fields::changed.Remove(listener);
  EXPECT_FALSE(Fields::changed.HasListeners());
}

// What one run leaves on the hub or in the switches, a run in a context of its own does not see.
TEST(ClassWideField, HubListenersAndSwitchesEndWithTheirContext) {
  {
    engine::EngineContext first;
    // Three kinds of state are dirtied here: a hub listener, a switch and a service hook.
    GameActions::OnInput.Add(Observable::Callback<>::Of(&GameActions::OnInput, 1, [] {}));
    Globals::UseBullets = false;
    Globals::services->dismissBannerAd = [] {};
    ASSERT_TRUE(GameActions::OnInput.HasListeners());
  }
  // The second context follows the first and is not nested in it, so nothing is restored here; it
  // has to start from the declared values.
  engine::EngineContext second;
  EXPECT_FALSE(GameActions::OnInput.HasListeners());
  EXPECT_TRUE(Globals::UseBullets.Get());
  EXPECT_FALSE(Globals::services->dismissBannerAd);
}

}  // namespace
