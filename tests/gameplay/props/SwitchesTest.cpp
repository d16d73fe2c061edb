#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PropsFixture.h"
#include "gameplay/props/ButtonBehaviour.h"
#include "gameplay/props/Lever.h"
#include "gameplay/props/TimeTrigger.h"
#include "gameplay/props/TimedButton.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float DT = engine::Time::FIXED_DELTA;

// Handle angle about z in (-180, 180].
float ZAngle(const engine::Transform& t) {
  return std::remainder(t.LocalEulerAngles().z, 360.0f);
}

class Switches : public propstest::PropsFixture {
 protected:
  // Each raise of `event` lands in `times` as the scaled time it came at.
  template <class E>
  void Record(engine::Component& owner, E& event, std::vector<double>& times) {
    event.Connect(&owner, [&times] { times.push_back(engine::Time::Now()); });
  }
  void Steps(int n) { Frames(n, DT); }
  // Each delayed call lands on the first frame at or after its time, so each gap may run a frame or two long.
  static void ExpectGaps(const std::vector<double>& times, double start, const std::vector<double>& gaps) {
    ASSERT_EQ(times.size(), gaps.size());
    double last = start;
    for (std::size_t i = 0; i < times.size(); ++i) {
      EXPECT_NEAR(times[i] - last, gaps[i], 3 * DT) << i;
      last = times[i];
    }
  }
  // The middle of the lever's handle, where a touch reaches its trigger.
  static Vec2 HandleMiddle(Lever& lever) {
    return lever.handleTransform.Get()->GetTransform().TransformPoint({0.0f, 0.37f, 0.0f}).XY();
  }
  // A body dropped into a trigger meets it at the next step.
  GameObject* Touch(Vec2 at, std::string_view layer = "Default") { return Body("Toucher", at, layer); }
};

TEST_F(Switches, LeverTurnsOnThenOffAndSwingsItsHandle) {
  GameObject* root = Prop("Lever");
  auto* lever = root->GetComponent<Lever>();
  int on = 0, off = 0;
  lever->OnPressed.Connect(lever, [&] { ++on; });
  lever->OnUnpressed.Connect(lever, [&] { ++off; });
  propstest::HubTally switched(GameActions::OnLeverSwitched);

  GameObject* toucher = Touch(HandleMiddle(*lever));
  Steps(1);
  EXPECT_TRUE(lever->isPressed);
  EXPECT_EQ(on, 1);
  EXPECT_FALSE(lever->canBePressed);
  EXPECT_NEAR(ZAngle(lever->handleTransform.Get()->GetTransform()), 35.0f, 1.0f);
  Steps(20);  // past the 0.3 s swing
  EXPECT_TRUE(lever->canBePressed);
  EXPECT_NEAR(ZAngle(lever->handleTransform.Get()->GetTransform()), -35.0f, 1e-3f);

  DestroyIfAlive(toucher);
  Steps(1);
  Touch(HandleMiddle(*lever));
  Steps(1);
  EXPECT_FALSE(lever->isPressed);
  EXPECT_EQ(off, 1);
  Steps(20);
  EXPECT_NEAR(ZAngle(lever->handleTransform.Get()->GetTransform()), 35.0f, 1e-3f);
  // Reported to the hub at the first switch only.
  EXPECT_EQ(switched.count, 1);
  EXPECT_EQ(log.Errors(), 0);
}

struct LayerCase {
  const char* layer;
  bool switches;
};

TEST_F(Switches, EveryLayerButWeaponSwitchesTheLever) {
  const LayerCase cases[] = {{"Weapon", false}, {"Default", true}, {"Player", true}, {"Bullet", true}};
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.layer);
    if (engine::Project::LayerIndex(c.layer) < 0) continue;
    GameObject* root = Prop("Lever", {10.0f, 0.0f});
    GameObject* toucher = Touch(HandleMiddle(*root->GetComponent<Lever>()), c.layer);
    Steps(1);
    EXPECT_EQ(root->GetComponent<Lever>()->isPressed, c.switches);
    DestroyIfAlive(root);
    DestroyIfAlive(toucher);
    Steps(1);
  }
}

// A zero swing time is clamped: the handle lands at once and the lever can switch at the next frame.
TEST_F(Switches, LeverWithNoSwingTimeSwitchesAgainAtTheNextFrame) {
  GameObject* root = Prop("Lever");
  auto* lever = root->GetComponent<Lever>();
  lever->toggleTime = 0.0f;
  lever->OnCreate();
  lever->ToggleLever();
  lever->ToggleLever();
  EXPECT_TRUE(lever->isPressed);
  Steps(2);  // a call from outside the frame resumes the swing in the second frame's routine phase
  EXPECT_NEAR(ZAngle(lever->handleTransform.Get()->GetTransform()), -35.0f, 1e-3f);
  lever->ToggleLever();
  EXPECT_FALSE(lever->isPressed);
}

TEST_F(Switches, OneShotButtonFiresOnceWhenSeveralBodiesEnterInOneStep) {
  GameObject* root = Prop("Button");
  GameObject* cap = root->FindChild("Cap");
  auto* button = cap->GetComponent<ButtonBehaviour>();
  int fired = 0;
  button->linkedAction.Connect(button, [&] { ++fired; });
  propstest::HubTally pressed(GameActions::OnButtonPropPressed);
  const float capY = cap->GetTransform().LocalPosition().y;

  for (float x : {-0.2f, 0.0f, 0.2f}) Touch({x, 0.25f});
  Steps(3);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(pressed.count, 1);
  EXPECT_NEAR(cap->GetTransform().LocalPosition().y, capY - 0.1f, 1e-5f);
  EXPECT_FALSE(button->collider.Get()->Enabled());
  EXPECT_EQ(cap->GetComponent<engine::SpriteRenderer>()->sprite, "PropButtonCapPressed");
}

TEST_F(Switches, BreakableButtonFiresOnceWhenSeveralBodiesEnterInOneStep) {
  GameObject* root = Prop("DestructableButton");
  auto* button = root->GetComponent<DestructableButton>();
  int fired = 0;
  button->OnPressed.Connect(button, [&] { ++fired; });

  for (float x : {-0.2f, 0.0f, 0.2f}) Touch({x, 0.27f});
  Steps(3);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(root->FindChild("Cap")->ActiveSelf());
  EXPECT_FALSE(button->collider.Get()->Enabled());
}

// Pressed, it holds for its time, releases with the event, sweeps the arrow back and can be pressed again.
TEST_F(Switches, TimedButtonReleasesOnTimeAndCanBePressedAgain) {
  GameObject* root = Prop("TimedButton");
  auto* button = root->GetComponent<TimedButton>();
  button->timeToUnpress = 1.0f;
  button->unpressAnimationTime = 0.5f;
  std::vector<double> pressedAt, releasedAt;
  Record(*button, button->OnPressed, pressedAt);
  Record(*button, button->OnUnpressed, releasedAt);
  engine::Transform& cap = root->FindChild("Cap")->GetTransform();
  const float capY = cap.LocalPosition().y;

  const double start = engine::Time::Now();
  button->PressButton();
  button->PressButton();  // ignored while down
  ASSERT_EQ(pressedAt.size(), 1u);
  EXPECT_NEAR(cap.LocalPosition().y, capY - 0.1f, 1e-5f);
  EXPECT_NEAR(ZAngle(button->arrowTransform.Get()->GetTransform()), 60.0f, 1e-3f);
  Steps(25);  // half the hold: the arrow is half way round
  EXPECT_NEAR(ZAngle(button->arrowTransform.Get()->GetTransform()), 0.0f, 3.0f);
  Steps(30);
  ASSERT_EQ(releasedAt.size(), 1u);
  EXPECT_NEAR(releasedAt[0] - start, 1.0, 2 * DT);
  EXPECT_TRUE(button->isPressed);  // still sweeping back
  Steps(30);
  EXPECT_FALSE(button->isPressed);
  EXPECT_NEAR(cap.LocalPosition().y, capY, 1e-5f);
  EXPECT_NEAR(ZAngle(button->arrowTransform.Get()->GetTransform()), 60.0f, 1e-3f);
  button->PressButton();
  EXPECT_EQ(pressedAt.size(), 2u);
}

TEST_F(Switches, TimeTriggerRisesAndFallsOnItsSchedule) {
  GameObject* root = Prop("TimeTrigger");
  auto* trigger = root->GetComponent<TimeTrigger>();
  trigger->initialDelay = 0.5f;
  trigger->enableTime = 2.0f;
  trigger->cooldownTime = 1.0f;
  std::vector<double> events;
  trigger->OnTriggerRise.Connect(trigger, [&] { events.push_back(engine::Time::Now()); });
  trigger->OnTriggerDown.Connect(trigger, [&] { events.push_back(-engine::Time::Now()); });
  const double start = engine::Time::Now();
  Steps(static_cast<int>(7.0f / DT));
  // Rises are positive times, downs negative: they alternate rise, down, rise...
  ASSERT_EQ(events.size(), 5u);
  std::vector<double> times;
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i] > 0, i % 2 == 0) << i;
    times.push_back(std::abs(events[i]));
  }
  ExpectGaps(times, start, {0.5, 2, 1, 2, 1});
}

TEST_F(Switches, TimeTriggerRisingAtStartForGoodRisesOnce) {
  GameObject* root = Prop("TimeTrigger");
  auto* trigger = root->GetComponent<TimeTrigger>();
  trigger->riseOnStart = true;
  trigger->alwaysRise = true;
  int rises = 0, downs = 0;
  trigger->OnTriggerRise.Connect(trigger, [&] { ++rises; });
  trigger->OnTriggerDown.Connect(trigger, [&] { ++downs; });
  Steps(1);
  EXPECT_EQ(rises, 1);
  Steps(300);
  EXPECT_EQ(rises, 1);
  EXPECT_EQ(downs, 0);
}

// An interrupt drops the pending down and brings the next rise a cooldown later; disabling stops all.
TEST_F(Switches, TimeTriggerInterruptAndDisable) {
  GameObject* root = Prop("TimeTrigger");
  auto* trigger = root->GetComponent<TimeTrigger>();
  std::vector<double> rises;
  int downs = 0;
  Record(*trigger, trigger->OnTriggerRise, rises);
  trigger->OnTriggerDown.Connect(trigger, [&] { ++downs; });
  const double start = engine::Time::Now();
  Steps(static_cast<int>(1.5f / DT));
  ASSERT_EQ(rises.size(), 1u);
  trigger->InterruptOnDownEvent();
  Steps(static_cast<int>(2.25f / DT));
  EXPECT_EQ(downs, 0);
  ASSERT_EQ(rises.size(), 2u);
  EXPECT_NEAR(rises[1] - start, 3.5, 2 * DT);
  trigger->DisableTrigger();
  Steps(300);
  EXPECT_EQ(rises.size(), 2u);
  EXPECT_EQ(downs, 0);
}

TEST_F(Switches, PropsTimeTriggerRaisesAfterItsDelayThenEveryInterval) {
  GameObject* root = Prop("PropsTimeTrigger");  // 1 s delay, then every 2 s
  auto* trigger = root->GetComponent<PropsTimeTrigger>();
  std::vector<double> times;
  Record(*trigger, trigger->timeTriggerEvent, times);
  const double start = engine::Time::Now();
  Steps(static_cast<int>(5.5f / DT));
  ExpectGaps(times, start, {1, 2, 2});
  trigger->StopTriggering();
  Steps(200);
  EXPECT_EQ(times.size(), 3u);
}

// Started twice it runs two routines; a stop ends only the later one.
TEST_F(Switches, PropsTimeTriggerStopEndsOnlyTheLatestRun) {
  GameObject* root = Prop("PropsTimeTrigger");
  auto* trigger = root->GetComponent<PropsTimeTrigger>();
  int raised = 0;
  trigger->timeTriggerEvent.Connect(trigger, [&] { ++raised; });
  Steps(1);
  trigger->StartTriggering();
  trigger->StopTriggering();
  Steps(static_cast<int>(4.0f / DT));
  EXPECT_EQ(raised, 2);  // 1 s and 3 s from the first run alone
}

}  // namespace
