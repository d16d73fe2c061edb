#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/panels/PanelTestSupport.h"
#include "ui/panels/CanvasPanelAnimation.h"

namespace {

// A panel with its own canvas and group, a content that slides from (0, -400) to (0, 100), and a
// group further down; `fields` are added to the animator's own.
std::string PanelJson(const std::string& fields) {
  return R"({"name": "Panel", "components": [
      {"type": "Canvas", "sortingOrder": 10}, {"type": "CanvasScaler"}, {"type": "CanvasGroup"},
      {"type": "CanvasPanelAnimation", "content": "Content",
       "visibleAnchoredPosition": [0, 100], "hidedAnchoredPosition": [0, -400])" +
         (fields.empty() ? "" : ", " + fields) + R"(}],
    "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [600, 400]}],
      "children": [{"name": "Inner", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]}]})";
}

struct Heard {
  int shown = 0;
  int hidden = 0;
  void Show() { ++shown; }
  void Hide() { ++hidden; }
};

class CanvasPanelAnimationTest : public paneltest::PanelFixture {
 protected:
  ~CanvasPanelAnimationTest() override { engine::Time::SetTimeScale(1.0f); }

  CanvasPanelAnimation* Make(const std::string& fields = "") {
    root = Build(PanelJson(fields));
    if (!root) return nullptr;
    panel = root->GetComponent<CanvasPanelAnimation>();
    panel->OnPanelShow.Register(Observable::Callback<>::Of(&heard, 0, [this] { heard.Show(); }));
    panel->OnPanelHide.Register(Observable::Callback<>::Of(&heard, 1, [this] { heard.Hide(); }));
    return panel;
  }
  engine::CanvasGroup& Group() const { return *root->GetComponent<engine::CanvasGroup>(); }
  engine::CanvasGroup& InnerGroup() const {
    return *root->FindChild("Content/Inner")->GetComponent<engine::CanvasGroup>();
  }
  bool CanvasOn() const { return root->GetComponent<engine::Canvas>()->Enabled(); }
  engine::RectTransform& Content() const {
    return *root->FindChild("Content")->GetComponent<engine::RectTransform>();
  }
  float ContentScale() const { return Content().GetTransform().LocalScale().x; }

  engine::GameObject* root = nullptr;
  CanvasPanelAnimation* panel = nullptr;
  Heard heard;
};

}  // namespace

// Found at creation: the own group and canvas, and every group of the panel in hierarchy order.
TEST_F(CanvasPanelAnimationTest, FindsItsPartsAndStartsHiddenOrShown) {
  ASSERT_NE(Make(), nullptr);
  EXPECT_EQ(log.Errors(), 0) << LastLog();
  EXPECT_EQ(panel->canvasGroup.Get(), &Group());
  ASSERT_EQ(panel->childsGroups.size(), 2u);
  EXPECT_EQ(panel->childsGroups[0].Get(), &Group());
  EXPECT_EQ(panel->childsGroups[1].Get(), &InnerGroup());
  EXPECT_FALSE(panel->Visible());
  EXPECT_FALSE(panel->Interactable());
  EXPECT_FALSE(CanvasOn());
  EXPECT_EQ(Content().anchoredPosition, (engine::Vec2{0, -400}));

  ASSERT_NE(Make(R"("visibleOnStart": true)"), nullptr);
  EXPECT_EQ(panel->animationProgress, 1.0f);
  EXPECT_TRUE(panel->Interactable());
  EXPECT_TRUE(CanvasOn());
  EXPECT_EQ(Content().anchoredPosition, (engine::Vec2{0, 100}));
  EXPECT_EQ(ContentScale(), 1.0f);
}

struct ProgressCase {
  const char* fields;
  float progress;
  float alpha;
  bool interactable;
  float y;
  float scale;
  bool canvas;
};

// One progress sets alpha (scaled, clamped), the flag, the slide and scale (not clamped), the canvas,
// and copies the alpha to every group of the panel.
TEST_F(CanvasPanelAnimationTest, OneProgressDrivesEveryPart) {
  const std::vector<ProgressCase> cases = {
      {"", 0.0f, 0.0f, false, -400.0f, 0.7f, false},
      {"", 0.5f, 0.5f, false, -150.0f, 0.85f, true},
      {"", 1.0f, 1.0f, true, 100.0f, 1.0f, true},
      {"", 1.1f, 1.0f, false, 150.0f, 1.03f, true},
      {"", -0.1f, 0.0f, false, -450.0f, 0.67f, false},
      {R"("alphaAnimationScale": 2)", 0.3f, 0.6f, false, -250.0f, 0.79f, true},
      {R"("alphaAnimationScale": 2)", 0.7f, 1.0f, false, -50.0f, 0.91f, true},
      {R"("destroyOnHide": true)", 0.0f, 0.0f, false, -400.0f, 0.7f, true},
      {R"("minimalAnimationScale": 0, "maximalAnimationScale": 2)", 0.25f, 0.25f, false, -275.0f, 0.5f, true},
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(std::string(c.fields) + " at " + std::to_string(c.progress));
    ASSERT_NE(Make(c.fields), nullptr);
    panel->SetAnimationProgress(c.progress);
    EXPECT_NEAR(Group().alpha, c.alpha, 1e-5f);
    EXPECT_NEAR(InnerGroup().alpha, c.alpha, 1e-5f);
    EXPECT_EQ(panel->Interactable(), c.interactable);
    EXPECT_NEAR(Content().anchoredPosition.y, c.y, 1e-3f);
    EXPECT_NEAR(ContentScale(), c.scale, 1e-5f);
    EXPECT_NEAR(Content().GetTransform().LocalScale().z, c.scale, 1e-5f);
    EXPECT_EQ(CanvasOn(), c.canvas);
    EXPECT_EQ(panel->Visible(), c.progress > 0.0f);
    EXPECT_EQ(heard.shown, c.progress == 1.0f ? 1 : 0);
    heard = {};
  }
}

// With the defaults: 0.1 s of waiting with the canvas still off, then 0.35 s of linear progress; the
// panel takes presses and says it is shown only at the last step.
TEST_F(CanvasPanelAnimationTest, FadeInWaitsThenRisesAndIsInteractableOnlyAtTheEnd) {
  ASSERT_NE(Make(), nullptr);
  panel->FadeIn();
  Frames(5);  // 0.083 s
  EXPECT_EQ(panel->animationProgress, 0.0f);
  EXPECT_FALSE(CanvasOn());
  Frames(3);  // 0.133 s
  EXPECT_GT(panel->animationProgress, 0.0f);
  EXPECT_TRUE(CanvasOn());
  Frames(12);  // 0.333 s: about (0.333 - 0.1) / 0.35 of the way
  EXPECT_NEAR(panel->animationProgress, 0.667f, 0.05f);
  EXPECT_NEAR(Group().alpha, panel->animationProgress, 1e-6f);
  EXPECT_FALSE(panel->Interactable());
  Frames(6);  // 0.433 s
  EXPECT_LT(panel->animationProgress, 1.0f);
  EXPECT_FALSE(panel->Interactable());
  EXPECT_EQ(heard.shown, 0);
  Frames(2);  // 0.467 s
  EXPECT_EQ(panel->animationProgress, 1.0f);
  EXPECT_TRUE(panel->Interactable());
  EXPECT_EQ(heard.shown, 1);
  Frames(30);
  EXPECT_EQ(heard.shown, 1);
  EXPECT_EQ(heard.hidden, 0);
}

// A fade-out over a running fade-in stops it and goes down from the progress reached; at 0 the canvas
// turns off, the hide is told once, and the next fade-in turns the canvas on only after its delay.
TEST_F(CanvasPanelAnimationTest, FadeOutDuringFadeInContinuesFromTheProgressReached) {
  ASSERT_NE(Make(), nullptr);
  panel->FadeIn();
  Frames(18);  // 0.3 s
  const float reached = panel->animationProgress;
  ASSERT_GT(reached, 0.3f);
  ASSERT_LT(reached, 0.9f);
  panel->FadeOut();
  float last = reached;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    EXPECT_LE(panel->animationProgress, last) << "frame " << frame;
    last = panel->animationProgress;
  }
  EXPECT_EQ(panel->animationProgress, 0.0f);
  EXPECT_EQ(heard.shown, 0);
  EXPECT_EQ(heard.hidden, 1);
  EXPECT_FALSE(CanvasOn());
  EXPECT_FALSE(root->IsDestroying());

  panel->FadeIn();
  Frames(5);
  EXPECT_FALSE(CanvasOn());
  Frames(3);
  EXPECT_TRUE(CanvasOn());
}

// Ending with its fade-out, the panel keeps its canvas on at 0 and is gone after the frame.
TEST_F(CanvasPanelAnimationTest, DestroyOnHideEndsThePanelAfterItsFadeOut) {
  ASSERT_NE(Make(R"("visibleOnStart": true, "destroyOnHide": true)"), nullptr);
  const engine::ObjectRef handle = root->Handle();
  panel->FadeOut();
  Frames(26);  // 0.433 s
  ASSERT_TRUE(handle);
  EXPECT_GT(panel->animationProgress, 0.0f);
  Frames(2);
  EXPECT_FALSE(handle);
  EXPECT_EQ(heard.hidden, 1);
}

// An out-back show ease carries the content past its place and above full size; alpha stays at 1.
TEST_F(CanvasPanelAnimationTest, AnOvershootingEaseOvershootsTheSlideButNotTheAlpha) {
  ASSERT_NE(Make(R"("fadeInEaseType": 27)"), nullptr);
  panel->FadeIn();
  float highest = 0.0f, biggest = 0.0f, brightest = 0.0f;
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    highest = std::max(highest, Content().anchoredPosition.y);
    biggest = std::max(biggest, ContentScale());
    brightest = std::max(brightest, Group().alpha);
  }
  EXPECT_GT(highest, 110.0f);
  EXPECT_GT(biggest, 1.01f);
  EXPECT_EQ(brightest, 1.0f);
  EXPECT_EQ(Content().anchoredPosition.y, 100.0f);
  EXPECT_EQ(ContentScale(), 1.0f);
  EXPECT_EQ(heard.shown, 1);
}

struct TimeCase {
  const char* fields;
  float timeScale;
  bool shows;
};

// The show starts by itself at the first frame when asked; a paused game stops it unless it runs in
// real time.
TEST_F(CanvasPanelAnimationTest, ShowOnStartFadesInAtTheFirstFrameInScaledOrRealTime) {
  const std::vector<TimeCase> cases = {
      {R"("showOnStart": true)", 1.0f, true},
      {R"("showOnStart": true)", 0.0f, false},
      {R"("showOnStart": true, "ignoreTimeScale": true)", 0.0f, true},
      {"", 1.0f, false},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(std::string(c.fields) + " at time scale " + std::to_string(c.timeScale));
    engine::Time::SetTimeScale(c.timeScale);
    ASSERT_NE(Make(c.fields), nullptr);
    EXPECT_EQ(panel->animationProgress, 0.0f);
    Frames(40);
    EXPECT_EQ(panel->animationProgress, c.shows ? 1.0f : 0.0f);
    EXPECT_EQ(panel->Interactable(), c.shows);
    GetScene().DestroyNow(root);
  }
}

// A template missing its parts says so and still moves what it has.
TEST_F(CanvasPanelAnimationTest, APanelWithoutItsPartsIsReportedAndDoesNotCrash) {
  root =
      Build(R"({"name": "Bare", "components": [{"type": "CanvasPanelAnimation", "visibleOnStart": true}]})");
  ASSERT_NE(root, nullptr);
  panel = root->GetComponent<CanvasPanelAnimation>();
  EXPECT_EQ(log.Errors(), 3);
  EXPECT_FALSE(panel->Interactable());
  panel->FadeOut();
  Frames(40);
  EXPECT_EQ(panel->animationProgress, 0.0f);
  EXPECT_FALSE(panel->Visible());
}
