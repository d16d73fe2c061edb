/*
 * Pins down the scene's frame order, object lifetime, activation, lookups, scene changes and
 * transforms. Most of the lifetime tests attach Recorder components that write their notifications
 * to a shared journal, step frames, and compare the journal with an exact list of lines. Clearing
 * the journal between phases keeps each comparison to what the last action caused. The end of the
 * file checks Euler angle conversion and which components ask for resting-contact notices.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Routine.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

class JournalSystem : public SceneSystem {
 public:
  explicit JournalSystem(Journal& j) : journal(j) {}
  void FixedStep(float) override { journal.Add("system.FixedStep"); }
  // Logged under another name than the method's: "system.Tweens" in the expected lists marks the
  // moment AfterRoutines is called.
  void AfterRoutines() override { journal.Add("system.Tweens"); }
  Journal& journal;
};

class RoutineRecorder : public Component {
 public:
  explicit RoutineRecorder(Journal& j) : journal(j) {}
  // Starting here means the routine first suspends during the object's first frame, so its first
  // line appears one frame later.
  void OnFirstFrame() override { StartRoutine(Run()); }
  // Alternates between the two kinds of wait, so a full round takes two frames when each frame
  // holds one fixed step.
  Routine Run() {
    for (;;) {
      co_await NextFrame{};
      journal.Add("routine.NextFrame");
      co_await NextPhysicsStep{};
      journal.Add("routine.AfterStep");
    }
  }
  Journal& journal;
};

// As the first base of SceneTest it is built before the scene and destroyed after it. A plain
// member of SceneTest would be destroyed before the base classes, while the scene could still
// write to it.
struct JournalHolder {
  Journal journal;
};

// The journal outlives the scene, whose teardown still writes to it.
struct SceneTest : JournalHolder, enginetest::SceneFixture, ::testing::Test {
  // Frames of 1/60 s are shorter than the 0.02 s fixed step, so some run a step and some run none.
  // Dropping the PhysicsTick lines makes a comparison independent of that.
  std::vector<std::string> WithoutPhysics() const {
    std::vector<std::string> out;
    for (auto& l : journal.lines)
      if (l.find("PhysicsTick") == std::string::npos) out.push_back(l);
    return out;
  }
};

TEST_F(SceneTest, FrameOrderIsTheWrittenOne) {
  scene.AddSystem<JournalSystem>(journal);
  GameObject* a = scene.CreateObject("A");
  a->AddComponent<Recorder>(journal, "a");
  a->AddComponent<RoutineRecorder>(journal);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.OnCreate", "a.OnActivate"}));
  journal.Clear();

  // 0.02 s frames: exactly one fixed step each.
  Frames(1, 0.02f);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.OnFirstFrame", "a.PhysicsTick", "system.FixedStep",
                                                     "a.Tick", "system.Tweens", "a.LateTick"}));
  journal.Clear();
  // The routine suspended during the first frame now resumes, after Tick and before the systems'
  // AfterRoutines, and goes on to wait for a physics step.
  Frames(1, 0.02f);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.PhysicsTick", "system.FixedStep", "a.Tick",
                                                     "routine.NextFrame", "system.Tweens", "a.LateTick"}));
  journal.Clear();
  Frames(1, 0.02f);
  // Suspended again during the physics phase, the routine's next frame is the following one.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.PhysicsTick", "system.FixedStep", "routine.AfterStep",
                                                     "a.Tick", "system.Tweens", "a.LateTick"}));
  journal.Clear();
  // Same list as two frames earlier: the routine has completed one round and is back at its first
  // wait.
  Frames(1, 0.02f);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.PhysicsTick", "system.FixedStep", "a.Tick",
                                                     "routine.NextFrame", "system.Tweens", "a.LateTick"}));
}

TEST_F(SceneTest, FixedStepsCatchUpButAreCapped) {
  scene.AddSystem<JournalSystem>(journal);
  // With a fixed step of 0.02 s, 0.05 s holds two steps and leaves 0.01 s for the next frame.
  Frames(1, 0.05f);
  EXPECT_EQ(loop.StepsLastFrame(), 2);
  Frames(1, 0.011f);  // 0.01 left over + 0.011
  EXPECT_EQ(loop.StepsLastFrame(), 1);
  // About 0.001 s is left over from before, so 0.101 s gives five steps.
  Frames(1, 0.1f);  // the longest frame allowed
  EXPECT_EQ(loop.StepsLastFrame(), 5);
  Time::SetTimeScale(0.0f);
  // Scaled time stands still, so nothing builds up and no step is due.
  Frames(3, 0.02f);
  EXPECT_EQ(loop.StepsLastFrame(), 0);
}

TEST_F(SceneTest, DestructionIsDeferredToTheEndOfTheFrame) {
  GameObject* parent = scene.CreateObject("parent");
  GameObject* child = scene.CreateObject("child", parent);
  parent->AddComponent<Recorder>(journal, "p");
  auto* rc = child->AddComponent<Recorder>(journal, "c");
  ObjectRef parentRef = parent;
  ObjectRef childRef = child;
  Ref<Recorder> recorderRef = rc;
  // Lets the first-frame notifications pass before the journal is cleared, so they cannot mix with
  // the teardown.
  Frames(1);
  journal.Clear();

  scene.Destroy(parent);
  scene.Destroy(parent);  // a second mark changes nothing
  EXPECT_TRUE(parentRef);
  EXPECT_TRUE(parent->IsDestroying());
  // Marking the parent marks its child at once, although nothing has been torn down yet.
  EXPECT_TRUE(child->IsDestroying());
  EXPECT_EQ(scene.Find("parent"), nullptr);  // finds skip marked objects
  EXPECT_TRUE(journal.lines.empty());

  Frames(1);  // torn down at the end of the frame
  // Teardown goes over the tree twice: parent before child, each is deactivated and destroyed, and
  // OnRemoved follows only when both have had OnDestroyed.
  const std::vector<std::string> teardown{"p.OnDeactivate", "p.OnDestroyed", "c.OnDeactivate",
                                          "c.OnDestroyed",  "p.OnRemoved",   "c.OnRemoved"};
  // Guards the iterator arithmetic below, which would start before the first line if the journal
  // were shorter than the expected list.
  ASSERT_GE(journal.lines.size(), teardown.size());
  // Only the tail is compared, because the frame may log other lines before the teardown.
  EXPECT_EQ(std::vector<std::string>(journal.lines.end() - teardown.size(), journal.lines.end()), teardown);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(recorderRef.Get(), nullptr);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, AComponentDestroyedAloneLeavesItsObjectAndAnEmptyHandle) {
  GameObject* o = scene.CreateObject("o");
  auto* keep = o->AddComponent<Recorder>(journal, "keep");
  auto* drop = o->AddComponent<Recorder>(journal, "drop");
  Ref<Recorder> dropRef = drop;
  Frames(1);
  journal.Clear();
  scene.Destroy(drop);
  // The handle stays valid until the end of the frame, as it does for whole objects.
  EXPECT_TRUE(dropRef);
  Frames(1);
  EXPECT_FALSE(dropRef);
  EXPECT_EQ(o->GetComponent<Recorder>(), keep);
  EXPECT_EQ(o->Components().size(), 1u);
  EXPECT_NE(std::find(journal.lines.begin(), journal.lines.end(), "drop.OnDestroyed"), journal.lines.end());
  EXPECT_NE(std::find(journal.lines.begin(), journal.lines.end(), "keep.Tick"), journal.lines.end());
}

TEST_F(SceneTest, HandleOfAReusedSlotStaysEmpty) {
  GameObject* first = scene.CreateObject("first");
  ObjectRef stale = first;
  scene.Destroy(first);
  Frames(1);
  GameObject* second = scene.CreateObject("second");  // likely reuses the slot
  // This must hold whether or not the slot is reused: a handle to the old object may not turn into
  // one to the new object.
  EXPECT_FALSE(stale);
  EXPECT_EQ(ObjectRef(second).Get(), second);
}

TEST_F(SceneTest, DelayedDestroyWaitsForScaledTime) {
  GameObject* o = scene.CreateObject("o");
  ObjectRef ref = o;
  scene.Destroy(o, 0.5f);
  // 20 frames make 0.4 s, short of the 0.5 s delay. The six below bring it to 0.52 s.
  Frames(20, 0.02f);
  EXPECT_TRUE(ref);
  Frames(6, 0.02f);
  EXPECT_FALSE(ref);
}

TEST_F(SceneTest, ComponentsAddedDuringTickJoinTheNextFrame) {
  struct Spawner : Component {
    // Has no initial value, so the test must set it before the first frame calls Tick.
    Journal* journal;
    bool spawned = false;
    void Tick() override {
      journal->Add("spawner.Tick");
      if (!spawned) {
        spawned = true;
        Object().AddComponent<Recorder>(*journal, "late");
      }
    }
  };
  auto* spawner = scene.CreateObject("s")->AddComponent<Spawner>();
  spawner->journal = &journal;
  Frames(1);
  // OnCreate and OnActivate run inside AddComponent, in the middle of the spawner's Tick. The
  // newcomer gets neither Tick nor LateTick in this frame.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"spawner.Tick", "late.OnCreate", "late.OnActivate"}));
  journal.Clear();
  Frames(1);
  EXPECT_EQ(WithoutPhysics(),
            (std::vector<std::string>{"late.OnFirstFrame", "spawner.Tick", "late.Tick", "late.LateTick"}));
}

TEST_F(SceneTest, InactiveObjectsWaitForTheirFirstActivation) {
  GameObject* parent = scene.CreateObject("parent");
  // Deactivated before the child exists, so the child's component is added under an inactive
  // parent and even its OnCreate is held back.
  parent->SetActive(false);
  GameObject* child = scene.CreateObject("child", parent);
  child->AddComponent<Recorder>(journal, "c");
  Frames(2);
  EXPECT_TRUE(journal.lines.empty());

  parent->SetActive(true);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"c.OnCreate", "c.OnActivate"}));
  journal.Clear();
  // Deactivated again before a frame has run, which leaves OnFirstFrame still owed.
  parent->SetActive(false);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"c.OnDeactivate"}));
  journal.Clear();
  Frames(1);
  EXPECT_TRUE(journal.lines.empty());  // no first frame while inactive
  parent->SetActive(true);
  Frames(1);
  // OnActivate comes again with each activation, but OnCreate does not. The owed OnFirstFrame
  // arrives in the first frame spent active.
  EXPECT_EQ(WithoutPhysics(),
            (std::vector<std::string>{"c.OnActivate", "c.OnFirstFrame", "c.Tick", "c.LateTick"}));
}

TEST_F(SceneTest, DisabledComponentGetsNoTicks) {
  auto* r = scene.CreateObject("o")->AddComponent<Recorder>(journal, "r");
  Frames(1);
  journal.Clear();
  r->SetEnabled(false);
  Frames(1);
  // OnDeactivate is logged by SetEnabled itself, and the frame after it adds nothing.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"r.OnDeactivate"}));
}

TEST_F(SceneTest, FindsByTypeNameTagAndDepth) {
  GameObject* a = scene.CreateObject("a");
  GameObject* b = scene.CreateObject("b", a);
  // Builds the chain a, b, mid, target, so the target lies three levels below a.
  GameObject* deep = scene.CreateObject("target", scene.CreateObject("mid", b));
  GameObject* hidden = scene.CreateObject("hidden");
  hidden->SetActive(false);
  hidden->SetTag("Enemy");
  deep->SetTag("Enemy");
  b->AddComponent<Recorder>(journal, "b");
  hidden->AddComponent<Recorder>(journal, "h");

  EXPECT_EQ(a->FindDeepChild("target"), deep);
  EXPECT_EQ(a->FindChild("b/mid/target"), deep);
  // FindChild follows a path one level at a time, so a bare name matches direct children only, and
  // mid is a child of b. FindDeepChild above searches all levels.
  EXPECT_EQ(a->FindChild("mid"), nullptr);
  EXPECT_EQ(scene.CountObjectsOfType<Recorder>(), 1u);
  // Passing true also counts components on inactive objects, here the one on hidden.
  EXPECT_EQ(scene.CountObjectsOfType<Recorder>(true), 2u);
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), b->GetComponent<Recorder>());
  EXPECT_EQ(scene.FindObjectsWithTag("Enemy"), (std::vector<GameObject*>{deep}));
  EXPECT_EQ(scene.FindWithTag("Enemy"), deep);
  EXPECT_EQ(scene.Find("hidden"), nullptr);
  // The search upwards begins at the object itself, so b finds its own component.
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), b->GetComponent<Recorder>());
  EXPECT_EQ(a->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
}

TEST_F(SceneTest, SceneChangeKeepsMarkedObjectsAndAnnouncesTheName) {
  // Stands in for real scene content: the created root carries the requested name, which shows
  // later which scene was loaded.
  SceneManager::SetLoader([](Scene& s, const std::string& name) {
    s.CreateObject("root of " + name);
    return true;
  });
  GameObject* kept = scene.CreateObject("kept");
  scene.CreateObject("child of kept", kept);
  // Only the parent is marked, yet its child must survive the change with it.
  scene.DontDestroyOnLoad(kept);
  auto* dropped = scene.CreateObject("dropped")->AddComponent<Recorder>(journal, "d");
  Ref<Recorder> droppedRef = dropped;
  std::vector<std::string> announced;
  SceneManager::ActiveSceneChanged().Connect([&](const std::string& n) { announced.push_back(n); });

  // The change is not made here but during the next frame, so a second request can still arrive
  // before it.
  SceneManager::LoadScene("MainMenu");
  SceneManager::LoadScene("GameRoom");  // ignored: one change per frame
  Frames(1);
  EXPECT_EQ(announced, (std::vector<std::string>{"MainMenu"}));
  EXPECT_FALSE(droppedRef);
  EXPECT_NE(scene.Find("kept"), nullptr);
  EXPECT_NE(scene.Find("child of kept"), nullptr);
  EXPECT_NE(scene.Find("root of MainMenu"), nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
  // The dropped object's last notification has been written by the time the frame returns, so its
  // teardown is complete.
  EXPECT_EQ(journal.lines.back(), "d.OnRemoved");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  GameObject* parent = scene.CreateObject("parent");
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
  parent->GetTransform().SetLocalScale({2, 2, 1});
  GameObject* child = scene.CreateObject("child");
  child->GetTransform().SetPosition({10, 4, 0});
  child->SetParent(parent);
  Vec3 p = child->GetTransform().Position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 4, 1e-4);
  Vec3 local = child->GetTransform().LocalPosition();
  EXPECT_NEAR(local.x, 2, 1e-4);  // 4 up in the world is 2 along the parent's rotated, doubled x
  EXPECT_NEAR(local.y, 0, 1e-4);
  // The child keeps its local position (2, 0). Scaled by 2 and turned by 90 degrees this becomes
  // (0, 4), so the child follows its parent to the origin.
  parent->GetTransform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child->GetTransform().Position().y, 4, 1e-4);
  EXPECT_NEAR(child->GetTransform().Position().x, 0, 1e-4);
}

// Conversion to a quaternion and back must give angles from 0 up to 360: -90 comes back as 270 and
// 370 as 10. The case with three different angles would also expose a mismatch in the order of
// rotations.
TEST(MathTest, EulerAnglesRoundTripInZeroTo360) {
  struct Case {
    Vec3 in, out;
  } cases[] = {{{0, 0, 90}, {0, 0, 90}},
               {{0, 0, -90}, {0, 0, 270}},
               {{0, 180, 0}, {0, 180, 0}},
               {{30, 40, 50}, {30, 40, 50}},
               {{0, 0, 370}, {0, 0, 10}}};
  for (const Case& c : cases) {
    Vec3 e = Quat::Euler(c.in).EulerAngles();
    // The input is added to the message because the loop would otherwise not show which case
    // failed.
    EXPECT_NEAR(e.x, c.out.x, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
    EXPECT_NEAR(e.y, c.out.y, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
    EXPECT_NEAR(e.z, c.out.z, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
  }
}

}  // namespace

namespace {

struct StayBase : Component {
  void OnContactStay(const Contact2D&) override {}
};
// Overrides nothing itself, so the check must also see a handler inherited from a base class.
struct StayDerived : StayBase {};
struct NoStay : Component {};

// Physics skips resting-contact notices for objects none of whose components handle them.
TEST_F(SceneTest, ComponentsKnowWhetherTheyHandleContactStays) {
  GameObject* o = scene.CreateObject("o");
  EXPECT_TRUE(o->AddComponent<StayDerived>()->ListensForContactStay());
  EXPECT_FALSE(o->AddComponent<NoStay>()->ListensForContactStay());
  // A component handed over ready-made reports true even without a handler. That costs a needless
  // notice, whereas a wrong false would lose a wanted one.
  EXPECT_TRUE(o->AddComponent(std::make_unique<NoStay>())->ListensForContactStay());  // type unknown here
}

}  // namespace
