#include "core/Observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
  subject.Unregister(Cb0::Of(&b, &Listener::Heard));
  subject.Unregister(Cb0::Of(&a, &Listener::Other));
  subject.Rise();
  subject.Unregister(Cb0::Of(&a, &Listener::Heard));
  subject.Rise();
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST(Subject, PassesValuesAndDropsEmptyOrDeadEntries) {
  std::vector<std::string> calls;
  Listener a{&calls, "A"}, b{&calls, "B"};
  bool bAlive = true;
  Observable::Subject<int> subject;
  subject.Register(Observable::Callback<int>());  // a callback that was never set
  subject.Register(Observable::Callback<int>::Of(&a, &Listener::HeardValue));
  subject.Register(Observable::Callback<int>::Of(&b, &Listener::HeardValue).TiedTo([&] { return bAlive; }));
  subject.Rise(1);
  bAlive = false;
  subject.Rise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"B1", "A1", "A2"}));
  EXPECT_EQ(subject.Count(), 1u);
}

// A listener that leaves, or makes another leave, while the subject is being raised.
struct Leaver {
  Subject0* subject = nullptr;
  std::vector<std::string>* calls = nullptr;
  Listener* victim = nullptr;
  Listener* newcomer = nullptr;
  void Heard() {
    calls->push_back("leaver");
    subject->Unregister(Cb0::Of(this, &Leaver::Heard));
    if (victim) subject->Unregister(Cb0::Of(victim, &Listener::Heard));
    if (newcomer) subject->Register(Cb0::Of(newcomer, &Listener::Heard));
  }
};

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

TEST(Subject, RaiseWithNoCallbacksDoesNothing) {
  Subject0 subject;
  subject.Rise();
  EXPECT_EQ(subject.Count(), 0u);
}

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

TEST(Event, ListenerWhoseOwnerIsGoneIsNeverCalled) {
  std::vector<std::string> calls;
  bool alive = false;
  Observable::Event<int> event;
  event.Add(Observable::Callback<int>::Of(&calls, 1, [&](int v) {
              calls.push_back(std::to_string(v));
            }).TiedTo([&] { return alive; }));
  EXPECT_FALSE(event.HasListeners());
  event.Invoke(3);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
