/*
 * Pins down the rules of the two kinds of callback list. A Subject holds a callback once and calls
 * the newest first; an Event keeps duplicates and calls in the order of adding. Listeners write
 * their names into a shared journal, so one comparison checks both who was called and in what
 * order. The last group ties callbacks to scene components and checks that destroying the
 * component ends them in either list without an explicit removal.
 */
#include "core/Observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneTestSupport.h"

namespace {

// Journal and name are set by aggregate initialization. The journal is borrowed, so it must
// outlive the listener.
struct Listener {
  std::vector<std::string>* calls = nullptr;
  std::string name;
  void Heard() { calls->push_back(name); }
  void HeardValue(int value) { calls->push_back(name + std::to_string(value)); }
  void Other() { calls->push_back(name + "-other"); }
};

using Subject0 = Observable::Subject<>;
using Cb0 = Observable::Callback<>;

TEST(Subject, RegisteringTwiceCallsOnceAndNewestFirst) {
  std::vector<std::string> calls;
  Listener a{&calls, "A"}, b{&calls, "B"};
  Subject0 subject;
  subject.Register(Cb0::Of(&a, &Listener::Heard));
  subject.Register(Cb0::Of(&b, &Listener::Heard));
  // The repeated registration is ignored and does not move A forward: had it done so, A would be
  // heard before B.
  subject.Register(Cb0::Of(&a, &Listener::Heard));
  subject.Register(
      Cb0::Of(&a, &Listener::Other));  // another operation of the same object is another callback
  subject.Rise();
  EXPECT_EQ(calls, (std::vector<std::string>{"A-other", "B", "A"}));
}

TEST(Subject, UnregisterRemovesByTargetAndOperationAndIgnoresStrangers) {
  std::vector<std::string> calls;
  Listener a{&calls, "A"}, b{&calls, "B"};
  Subject0 subject;
  subject.Register(Cb0::Of(&a, &Listener::Heard));
  // Neither of these two was registered: one has another target, the other another operation. A
  // match on only one of the two would wrongly remove A.
  subject.Unregister(Cb0::Of(&b, &Listener::Heard));
  subject.Unregister(Cb0::Of(&a, &Listener::Other));
  subject.Rise();
  subject.Unregister(Cb0::Of(&a, &Listener::Heard));
  subject.Rise();
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST(Subject, PassesValuesAndIgnoresAnEmptyCallback) {
  std::vector<std::string> calls;
  Listener a{&calls, "A"};
  Observable::Subject<int> subject;
  subject.Register(Observable::Callback<int>());  // a callback that was never set
  subject.Register(Observable::Callback<int>::Of(&a, &Listener::HeardValue));
  subject.Rise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"A1"}));
  // The empty callback is dropped on registering, not merely skipped on raising, so it does not
  // count.
  EXPECT_EQ(subject.Count(), 1u);
}

// A listener that leaves, or makes another leave, while the subject is being raised.
struct Leaver {
  Subject0* subject = nullptr;
  std::vector<std::string>* calls = nullptr;
  Listener* victim = nullptr;
  Listener* newcomer = nullptr;
  // The listener removes itself first, then the victim, then adds the newcomer, all while the
  // raise that called it is still running. Null pointers leave out the last two steps.
  void Heard() {
    calls->push_back("leaver");
    subject->Unregister(Cb0::Of(this, &Leaver::Heard));
    if (victim) subject->Unregister(Cb0::Of(victim, &Listener::Heard));
    if (newcomer) subject->Register(Cb0::Of(newcomer, &Listener::Heard));
  }
};

// The leaver is newer than the victim, so it runs first and takes the victim out before its turn.
// The newcomer is registered during that raise but heard only from the next one, where it is the
// only one left.
TEST(Subject, ListenerLeavingDuringRaiseSkipsTheOneItRemovedAndWaitsForNewcomers) {
  std::vector<std::string> calls;
  Subject0 subject;
  Listener older{&calls, "older"}, newcomer{&calls, "new"};
  Leaver leaver{&subject, &calls, &older, &newcomer};
  subject.Register(Cb0::Of(&older, &Listener::Heard));
  subject.Register(Cb0::Of(&leaver, &Leaver::Heard));
  subject.Rise();
  EXPECT_EQ(calls, (std::vector<std::string>{"leaver"}));
  calls.clear();
  subject.Rise();
  EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST(Subject, ARaiseWithNoCallbacksLeftCallsNothing) {
  Subject0 subject;
  subject.Rise();  // never had one
  int calls = 0;
  const auto callback = Observable::Callback<>::Of(&calls, 1, [&calls] { ++calls; });
  subject.Register(callback);
  subject.Unregister(callback);
  subject.Rise();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(subject.Count(), 0u);
  subject.Register(callback);
  subject.Rise();
  EXPECT_EQ(calls, 1) << "the subject still works after it stood empty";
}

// From A, B, A the removal must take the last A, leaving A, B; taking the first would leave B, A.
// Each removal takes one entry, so the second A needs a call of its own.
TEST(Event, AddingTwiceRunsTwiceInOrderAndRemoveTakesTheLastOne) {
  std::vector<std::string> calls;
  Listener a{&calls, "A"}, b{&calls, "B"};
  Observable::Event<> event;
  EXPECT_FALSE(event.HasListeners());
  event.Add(Cb0::Of(&a, &Listener::Heard));
  event.Add(Cb0::Of(&b, &Listener::Heard));
  event.Add(Cb0::Of(&a, &Listener::Heard));
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));
  calls.clear();
  event.Remove(Cb0::Of(&a, &Listener::Heard));
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
  event.Remove(Cb0::Of(&a, &Listener::Heard));
  event.Remove(Cb0::Of(&b, &Listener::Heard));
  EXPECT_FALSE(event.HasListeners());
}

TEST(Event, AssigningAFreshEventDropsEveryListener) {
  std::vector<std::string> calls;
  Listener a{&calls, "A"};
  Observable::Event<> event;
  event.Add(Cb0::Of(&a, &Listener::Heard));
  event = {};
  EXPECT_FALSE(event.HasListeners());
  event.Invoke();
  EXPECT_TRUE(calls.empty());
}

// Listeners that are components of a scene: their callbacks end with them, whoever registered them.
class IHear {
 public:
  virtual ~IHear() = default;
  virtual void Heard() = 0;
};

// Has two base classes, so its IHear part can lie at another address than the component. Callbacks
// made through either pointer must still find the same owner.
class HearingComponent : public engine::Component, public IHear {
 public:
  explicit HearingComponent(std::vector<std::string>* journal) : calls(journal) {}
  void Heard() override { calls->push_back("member"); }
  std::vector<std::string>* calls;
};

struct OwnedCallbacks : ::testing::Test {
  OwnedCallbacks() { hearer = world.scene.CreateObject("Hearer")->AddComponent<HearingComponent>(&calls); }
  void DestroyHearer() {
    world.scene.Destroy(&hearer->Object());
    world.Frames(1);  // freed at the end of the frame
  }
  // Declared before the scene, because members are destroyed in reverse order and the component in
  // the scene points at this journal.
  std::vector<std::string> calls;
  enginetest::SceneFixture world;
  HearingComponent* hearer = nullptr;
};

// Each way a component can be named as a callback's target or owner.
std::vector<Cb0> CallbacksOf(HearingComponent* hearer, std::vector<std::string>& calls) {
  IHear* asInterface = hearer;
  // Made from the component's own type, from its interface, and from a lambda that only names the
  // component as owner. The first two run the same function.
  return {Cb0::Of(hearer, &HearingComponent::Heard), Cb0::Of(asInterface, &IHear::Heard),
          Cb0::Of(hearer, 7, [&calls] { calls.push_back("lambda"); })};
}

TEST_F(OwnedCallbacks, ASubjectNeverCallsADestroyedComponent) {
  for (const Cb0& callback : CallbacksOf(hearer, calls)) {
    Subject0 subject;
    subject.Register(callback);
    subject.Rise();
    // While the component lives, each form must call exactly once; otherwise the silence checked
    // later would prove nothing.
    ASSERT_EQ(calls.size(), 1u);
    calls.clear();
  }
  Subject0 subject;
  for (const Cb0& callback : CallbacksOf(hearer, calls)) subject.Register(callback);
  // All three count as different callbacks although they share one component, so none is dropped
  // as a duplicate.
  EXPECT_EQ(subject.Count(), 3u);
  DestroyHearer();
  EXPECT_EQ(subject.Count(), 0u);
  subject.Rise();
  EXPECT_TRUE(calls.empty());
}

TEST_F(OwnedCallbacks, AnEventForgetsADestroyedComponent) {
  std::vector<std::string> unowned;
  Listener plain{&unowned, "plain"};
  Observable::Event<> event;
  for (const Cb0& callback : CallbacksOf(hearer, calls)) event.Add(callback);
  event.Add(Cb0::Of(&plain, &Listener::Heard));
  // A copy held outside any event. It too must report itself empty once its owner is gone, which
  // shows that the callback itself tracks the component.
  const Cb0 lambda = Cb0::Of(hearer, 7, [] {});
  DestroyHearer();
  EXPECT_TRUE(event.HasListeners());
  event.Invoke();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(unowned, (std::vector<std::string>{"plain"}));
  EXPECT_TRUE(lambda.IsEmpty());
  event.Remove(Cb0::Of(&plain, &Listener::Heard));
  EXPECT_FALSE(event.HasListeners());
}

TEST_F(OwnedCallbacks, AComponentOutsideAnyObjectIsCalledAsAPlainTarget) {
  // Belongs to no scene object, so it must not be mistaken for one already destroyed. Nothing ends
  // its callback either: it is declared before the subject and so outlives it.
  HearingComponent loose(&calls);
  Subject0 subject;
  subject.Register(Cb0::Of(&loose, &HearingComponent::Heard));
  subject.Rise();
  EXPECT_EQ(calls, (std::vector<std::string>{"member"}));
}

}  // namespace
