#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/AudioController.h"
#include "core/boot/BackManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/panels/PanelTestSupport.h"
#include "ui/panels/PopUpPanelAnimator.h"
#include "ui/panels/SmallPanelBehavior.h"
#include "ui/panels/UI_FoldoutPanel.h"

namespace {

// The screen a small panel lies on: the entry of the back-key stack below the panel.
class ScreenBelow : public engine::Component, public IBackAction {
 public:
  void OnBackAction() override { ++backs; }
  int backs = 0;
};

std::string SmallPanelJson(int closeType) {
  return R"({"name": "Screen", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
    "children": [{"name": "Small", "active": false,
      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "SmallPanelBehavior", "closeType": )" +
         std::to_string(closeType) + R"(, "backgroundImage": "Small/Dim", "panelTransform": "Small/Body"}],
      "children": [
        {"name": "Dim", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
          "sizeDelta": [0, 0]}, {"type": "Image", "color": "#10203040"}]},
        {"name": "Body", "components": [{"type": "RectTransform", "sizeDelta": [700, 500]}, {"type": "Image"}]}]}]})";
}

class SmallPanelTest : public paneltest::PanelFixture {
 protected:
  SmallPanelBehavior* Make(int closeType) {
    engine::GameObject* hub = engine::Instantiate("Prefabs/AudioHub");
    click = hub ? hub->GetComponent<AudioController>()->buttonSound.Get() : nullptr;
    below = GetScene().CreateObject("Menu")->AddComponent<ScreenBelow>();
    BackManager::Instance()->RegisterObject(below);
    engine::GameObject* screen = Build(SmallPanelJson(closeType));
    if (!screen || !click) return nullptr;
    small = screen->FindChild("Small")->GetComponent<SmallPanelBehavior>();
    return small;
  }
  float DimAlpha() const { return small->backgroundImage->color.a; }
  float BodyScale() const { return small->panelTransform->GetTransform().LocalScale().x; }
  bool OnStack() const {
    const auto& entries = BackManager::Instance()->backObjects;
    return std::any_of(entries.begin(), entries.end(),
                       [this](const engine::Ref<IBackAction>& e) { return e.Get() == small; });
  }
  // Opens and lets it pop in fully.
  void OpenFully() {
    click->Stop();
    small->Open();
    EXPECT_TRUE(click->IsPlaying());
    Frames(24);
  }
  void PressBack() {
    click->Stop();
    engine::Input::QueueBack();
    Frames(1);
  }

  engine::AudioSource* click = nullptr;
  ScreenBelow* below = nullptr;
  SmallPanelBehavior* small = nullptr;
};

}  // namespace

// Opening darkens to 0.8 in 0.2 s keeping the layer's colour, and pops the body past full size and back
// in 0.3 s; it is then on the back-key stack above the screen.
TEST_F(SmallPanelTest, OpenDarkensAndPopsInAndJoinsTheBackStack) {
  ASSERT_NE(Make(1), nullptr);
  EXPECT_EQ(log.Errors(), 0) << LastLog();
  EXPECT_FALSE(small->Object().ActiveSelf());
  click->Stop();
  small->Open();
  EXPECT_TRUE(click->IsPlaying());
  EXPECT_TRUE(small->Object().ActiveInHierarchy());
  EXPECT_TRUE(OnStack());
  float biggest = 0.0f;
  for (int frame = 0; frame < 24; ++frame) {
    Frames(1);
    biggest = std::max(biggest, BodyScale());
    if (frame == 13) {
      EXPECT_EQ(DimAlpha(), 0.8f) << "0.2 s in";
    }
  }
  EXPECT_GT(biggest, 1.02f);
  EXPECT_EQ(BodyScale(), 1.0f);
  EXPECT_EQ(DimAlpha(), 0.8f);
  const engine::Color dim = small->backgroundImage->color;
  EXPECT_NEAR(dim.r, 0x10 / 255.0f, 1e-4f);
  EXPECT_NEAR(dim.b, 0x30 / 255.0f, 1e-4f);
}

// Back closes it with the click and shrinks it in 0.2 s; a disabled panel opens again, and with it
// closed the next back press reaches the screen underneath.
TEST_F(SmallPanelTest, BackClosesADisabledPanelThatOpensAgainAndThenTheScreenGetsBack) {
  ASSERT_NE(Make(1), nullptr);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    OpenFully();
    PressBack();
    EXPECT_TRUE(click->IsPlaying());
    EXPECT_FALSE(OnStack());
    EXPECT_EQ(below->backs, 0);
    Frames(10);
    EXPECT_TRUE(small->Object().ActiveSelf()) << "still shrinking";
    EXPECT_GT(BodyScale(), 0.0f);
    Frames(3);
    EXPECT_FALSE(small->Object().ActiveSelf());
    EXPECT_EQ(BodyScale(), 0.0f);
    EXPECT_EQ(DimAlpha(), 0.0f);
  }
  PressBack();
  EXPECT_EQ(below->backs, 1);
}

// A destroyed kind ends with its close; one opened again while closing stays open.
TEST_F(SmallPanelTest, ADestroyedPanelEndsWithItsCloseUnlessOpenedAgainMeanwhile) {
  ASSERT_NE(Make(0), nullptr);
  OpenFully();
  small->Close();
  Frames(5);
  small->Open();
  Frames(30);
  ASSERT_TRUE(engine::Ref<SmallPanelBehavior>(small));
  EXPECT_TRUE(small->Object().ActiveSelf());
  EXPECT_EQ(BodyScale(), 1.0f);
  EXPECT_TRUE(OnStack());

  const engine::ObjectRef handle = small->Object().Handle();
  small->Close();
  Frames(14);
  EXPECT_FALSE(handle);
}

namespace {

std::string PopUpJson(bool withExit) {
  return R"({"name": "PopUp", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"},
      {"type": "PopUpPanelAnimator", "exitButtonTransform": )" +
         std::string(withExit ? R"("Panel/Exit")" : "null") +
         R"(, "panelTransform": "Panel", "panelContentTransform": "Panel/Banner",
       "backgroundTransform": "Shadow", "panelStartingPos": [0, -2000]}],
    "children": [
      {"name": "Shadow", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "Image"}]},
      {"name": "Panel", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [800, 600]}],
       "children": [
         {"name": "Banner", "components": [{"type": "RectTransform", "sizeDelta": [700, 300]}]},
         {"name": "Exit", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]}]})";
}

class PopUpTest : public paneltest::PanelFixture {
 protected:
  PopUpPanelAnimator* Make(bool withExit) {
    root = Build(PopUpJson(withExit));
    if (!root) return nullptr;
    popUp = root->GetComponent<PopUpPanelAnimator>();
    Call("SetStartingValues");
    return popUp;
  }
  // The way a panel's bound events reach it.
  void Call(const char* operation) {
    EXPECT_EQ(engine::ComponentRegistry::Instance().Call(*popUp, operation),
              engine::ComponentRegistry::CallResult::Called);
  }
  engine::RectTransform& Rect(const char* path) const {
    return *root->FindChild(path)->GetComponent<engine::RectTransform>();
  }
  float ShadowAlpha() const { return root->FindChild("Shadow")->GetComponent<engine::CanvasGroup>()->alpha; }
  float ExitAlpha() const {
    return root->FindChild("Panel/Exit")->GetComponent<engine::CanvasGroup>()->alpha;
  }
  float ExitScale() const { return Rect("Panel/Exit").GetTransform().LocalScale().x; }

  engine::GameObject* root = nullptr;
  PopUpPanelAnimator* popUp = nullptr;
};

}  // namespace

// Set-up reads the authored place and banner height and hides everything.
TEST_F(PopUpTest, SetUpStoresTheAuthoredLayoutAndStartsHidden) {
  ASSERT_NE(Make(true), nullptr);
  EXPECT_EQ(log.Errors(), 0) << LastLog();
  EXPECT_EQ(popUp->panelFinishingPos, (engine::Vec2{0, 100}));
  EXPECT_EQ(popUp->panelContentFinishingHeight, 300.0f);
  EXPECT_EQ(Rect("Panel").anchoredPosition, (engine::Vec2{0, -2000}));
  EXPECT_EQ(Rect("Panel/Banner").Size(), (engine::Vec2{700, 0}));
  EXPECT_EQ(ShadowAlpha(), 0.0f);
  EXPECT_EQ(ExitAlpha(), 0.0f);
}

// The four parts of the entrance overlap: the shadow and the slide start at once, the banner after
// 0.15 s, the exit button after 0.4 s, its alpha twice its scale until full.
TEST_F(PopUpTest, AppearStagesFourOverlappingTweens) {
  ASSERT_NE(Make(true), nullptr);
  Call("AppearPopUp");
  Frames(6);  // 0.1 s
  EXPECT_NEAR(ShadowAlpha(), 0.2f, 0.03f);
  EXPECT_GT(Rect("Panel").anchoredPosition.y, -2000.0f);
  EXPECT_EQ(Rect("Panel/Banner").Size().y, 0.0f);
  EXPECT_EQ(ExitAlpha(), 0.0f);
  Frames(15);  // 0.35 s
  EXPECT_EQ(Rect("Panel").anchoredPosition, (engine::Vec2{0, 100}));
  EXPECT_GT(Rect("Panel/Banner").Size().y, 0.0f);
  EXPECT_EQ(Rect("Panel/Banner").Size().x, 700.0f);
  EXPECT_EQ(ExitAlpha(), 0.0f);
  Frames(8);  // 0.48 s: the button has begun
  ASSERT_GT(ExitScale(), 0.0f);
  EXPECT_NEAR(ExitAlpha(), std::min(1.0f, 2.0f * ExitScale()), 1e-5f);
  Frames(20);  // 0.82 s
  EXPECT_EQ(ShadowAlpha(), 1.0f);
  EXPECT_EQ(Rect("Panel/Banner").Size().y, 300.0f);
  EXPECT_EQ(ExitAlpha(), 1.0f);
  EXPECT_EQ(ExitScale(), 1.0f);
}

struct LeaveCase {
  bool withExit;
  int appearFrames;
};

// Leaving: the shadow fades from where it is, everything goes back, and the pop-up ends 0.7 s after the
// call, with or without an exit button, whether or not its entrance had finished.
TEST_F(PopUpTest, DisappearReturnsFromWhereItIsAndEndsThePopUp) {
  const std::vector<LeaveCase> cases = {{true, 50}, {false, 50}, {true, 12}, {false, 12}};
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(std::string(c.withExit ? "with" : "without") + " exit button after " +
                 std::to_string(c.appearFrames) + " frames");
    ASSERT_NE(Make(c.withExit), nullptr);
    Call("AppearPopUp");
    Frames(c.appearFrames);
    const float reached = ShadowAlpha();
    ASSERT_GT(reached, 0.3f);
    const engine::ObjectRef handle = root->Handle();
    Call("DisappearPopUp");
    Frames(1);
    EXPECT_LT(ShadowAlpha(), reached);
    EXPECT_GT(ShadowAlpha(), reached - 0.05f);
    Frames(39);  // 0.67 s after the call
    ASSERT_TRUE(handle);
    EXPECT_EQ(Rect("Panel").anchoredPosition, (engine::Vec2{0, -2000}));
    EXPECT_EQ(Rect("Panel/Banner").Size().y, 0.0f);
    if (c.withExit && c.appearFrames == 50) {
      EXPECT_EQ(ExitScale(), 0.0f);
    }
    Frames(3);
    EXPECT_FALSE(handle);
  }
  EXPECT_EQ(log.Errors(), 0) << LastLog();
}

namespace {

class FoldoutTest : public paneltest::PanelFixture {
 protected:
  ~FoldoutTest() override { engine::Time::SetTimeScale(1.0f); }
  UI_FoldoutPanel* Make() {
    engine::GameObject* root =
        Build(R"({"name": "Fold", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
      "children": [{"name": "Box", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
        {"type": "UI_FoldoutPanel", "UnfoldedPanelSize": [600, 800], "FoldedPanelSize": [600, 120],
         "foldRectTransform": "Box"}]}]})");
    if (!root) return nullptr;
    fold = root->FindChild("Box")->GetComponent<UI_FoldoutPanel>();
    return fold;
  }
  engine::Vec2 Size() const { return fold->foldRectTransform->Size(); }
  std::size_t Tweens() const { return engine::TweenSystem::Of(GetScene()).CountOn(fold->Object()); }
  engine::Scene& GetScene() const { return const_cast<FoldoutTest*>(this)->world.scene; }

  UI_FoldoutPanel* fold = nullptr;
};

}  // namespace

// Folded at the first frame; unfolds in 0.3 s of real time, past its size and back, even while the game
// is paused; folds back from there.
TEST_F(FoldoutTest, UnfoldsInRealTimeAndFoldsBack) {
  ASSERT_NE(Make(), nullptr);
  EXPECT_EQ(log.Errors(), 0) << LastLog();
  Frames(1);
  EXPECT_EQ(Size(), (engine::Vec2{600, 120}));
  engine::Time::SetTimeScale(0.0f);
  fold->UnfoldPanel();
  float tallest = 0.0f;
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    tallest = std::max(tallest, Size().y);
  }
  EXPECT_GT(tallest, 810.0f);
  EXPECT_EQ(Size(), (engine::Vec2{600, 800}));
  EXPECT_TRUE(fold->IsUnfolded());
  fold->FoldPanel();
  Frames(20);
  EXPECT_EQ(fold->foldProgress, 0.0f);
  EXPECT_EQ(Size(), (engine::Vec2{600, 120}));
  EXPECT_FALSE(fold->IsUnfolded());
}

// Each starts only from its own end: unfolding a half-open panel and folding a folded one do nothing.
TEST_F(FoldoutTest, UnfoldingHalfOpenAndFoldingFoldedDoNothing) {
  ASSERT_NE(Make(), nullptr);
  Frames(1);
  fold->FoldPanel();
  EXPECT_EQ(Tweens(), 0u);
  fold->SetFold(0.5f);
  EXPECT_EQ(Size(), (engine::Vec2{600, 460}));
  fold->UnfoldPanel();
  EXPECT_EQ(Tweens(), 0u);
  Frames(20);
  EXPECT_EQ(fold->foldProgress, 0.5f);
  EXPECT_FALSE(fold->IsUnfolded());
  fold->FoldPanel();
  Frames(20);
  EXPECT_EQ(fold->foldProgress, 0.0f);
}
