/*
 * Checks the components that adapt the interface and camera to the screen's shape, the notch and
 * the content's height. Most tests set the screen size or safe top, build a small tree from JSON
 * text, step a few frames and compare scales, positions or sizes with worked-out numbers. The
 * setting comes before the build, so the components start with it in place. Where a test loops
 * over cases, it destroys the tree at the end of each round and builds a new one for the next.
 */
#include <cmath>
#include <string>

#include "engine/platform/RunConfig.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/panels/PanelTestSupport.h"
#include "ui/screen/CustomElementScaler.h"
#include "ui/screen/CustomElementScalerThickAndThin.h"
#include "ui/screen/FitRectToChild.h"
#include "ui/screen/NotchAdjustments.h"

namespace {

// A canvas at the portrait reference with one element under it of each scaler kind.
constexpr const char* ADAPTERS = R"({"name": "Canvas", "components": [
  {"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "CanvasScalerMatchToAspectRation"}],
 "children": [
  {"name": "Inverse", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"},
    {"type": "CanvasScalerMatchToAspectRation", "inverseScale": true}]},
  {"name": "Plain", "components": [{"type": "RectTransform"}, {"type": "CustomElementScaler"}]},
  {"name": "Free", "components": [{"type": "RectTransform"},
    {"type": "CustomElementScaler", "ignoreMinScale": true, "ignoreMaxScale": true}]},
  {"name": "Smaller", "components": [{"type": "RectTransform"},
    {"type": "CustomElementScalerThickAndThin", "resizeMode": 0, "ignoreThickMaxScale": true,
     "ignoreThinMaxScale": true, "minThickScale": [0.1, 0.1], "minThinScale": [0.1, 0.1]}]},
  {"name": "Bigger", "components": [{"type": "RectTransform"},
    {"type": "CustomElementScalerThickAndThin", "resizeMode": 1, "ignoreThickMaxScale": true,
     "ignoreThinMaxScale": true}]},
  {"name": "Character", "components": [{"type": "RectTransform"}, {"type": "CharacterRendererScaler"}]}
 ]})";

// The helpers read the tree in root, so Build must have succeeded first; they do not check for a
// missing child or component.
class ScreenAdaptersTest : public paneltest::PanelFixture {
 protected:
  float ScaleX(const char* child) const { return root->FindChild(child)->GetTransform().LocalScale().x; }
  float Match(engine::GameObject& o) const {
    return o.GetComponent<engine::CanvasScaler>()->matchWidthOrHeight;
  }
  // Valid from a successful Build until the test destroys the tree; the next round assigns it
  // anew.
  engine::GameObject* root = nullptr;
};

// Expected values for one screen. A match of 0 follows the width and 1 the height. With a as
// defined below, plain is a capped at 1, free is a without the cap, smaller is the lower of a and
// 1/a, and bigger is the higher. The character gets a x 0.9 from the reference aspect upwards and
// a x 1.3 below it. For 1536x2048, a = 0.75 / 0.5625 = 1.3333, so plain is 1, free 1.3333, smaller
// 0.75 and the character 1.2.
struct ScreenCase {
  int width, height;
  float match, inverseMatch;
  float plain, free, smaller, bigger, character;
};

// Reference aspect 0.5625; a = screen aspect / reference.
const ScreenCase SCREENS[] = {
    // At the reference nothing changes.
    {1080, 1920, 0, 1, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f},
    // Taller (thick): a = 0.8205; the character gets a x 1.3.
    {1080, 2340, 0, 1, 0.8205f, 0.8205f, 0.8205f, 1.0f / 0.8205f, 1.0667f},
    // 3:4 (thin): a = 1.3333; the character gets a x 0.9.
    {1536, 2048, 1, 0, 1.0f, 1.3333f, 0.75f, 1.3333f, 1.2f},
    // 9:21.
    {450, 1050, 0, 1, 0.7619f, 0.7619f, 0.7619f, 1.3125f, 0.9905f},
};

TEST_F(ScreenAdaptersTest, CanvasesAndElementsFollowTheScreensAspect) {
  for (const ScreenCase& c : SCREENS) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::UiScreen::SetSizeOverride(c.width, c.height);
    root = Build(ADAPTERS);
    ASSERT_NE(root, nullptr);
    Frames(3);
    EXPECT_EQ(Match(*root), c.match);
    EXPECT_EQ(Match(*root->FindChild("Inverse")), c.inverseMatch);
    EXPECT_NEAR(ScaleX("Plain"), c.plain, 1e-3f);
    EXPECT_NEAR(ScaleX("Free"), c.free, 1e-3f);
    EXPECT_NEAR(ScaleX("Smaller"), c.smaller, 1e-3f);
    EXPECT_NEAR(ScaleX("Bigger"), c.bigger, 1e-3f);
    EXPECT_NEAR(ScaleX("Character"), c.character, 1e-3f);
    // The scales checked above therefore hold after the chooser has gone from the object.
    EXPECT_EQ(root->FindChild("Smaller")->GetComponent<CustomElementScalerThickAndThin>(), nullptr)
        << "the chooser removes itself";
    GetScene().DestroyNow(root);
  }
}

TEST_F(ScreenAdaptersTest, AnElementScalerWithoutACanvasScalerKeepsItsScaleAndSaysWhy) {
  for (const char* type : {"CustomElementScaler", "CustomElementScalerThickAndThin"}) {
    // This screen would scale an element to 0.8205 under a canvas scaler, so an unchanged 0.5
    // shows that nothing was applied.
    engine::UiScreen::SetSizeOverride(1080, 2340);
    root = Build(std::string(R"({"name": "Loose", "transform": {"scale": [0.5, 0.5, 1]}, "components": [)") +
                 R"({"type": "RectTransform"}, {"type": ")" + type + R"("}]})");
    ASSERT_NE(root, nullptr);
    Frames(3);
    EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 0.5f) << type;
    EXPECT_EQ(LastLog(), std::string(type) + " need CanvasScaler to work");
    GetScene().DestroyNow(root);
  }
}

// The notch inset moves the logo, the level picker's header and the world intro, and nothing else.
TEST_F(ScreenAdaptersTest, TheNotchMovesExactlyTheNotchMovers) {
  // The logo's x of 5 shows that only y moves. "Lifes" carries no adapter of its own and is
  // reached only through the reference in "Hud".
  constexpr const char* MOVERS =
      R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
   "children": [
    {"name": "Logo", "components": [{"type": "RectTransform", "anchoredPosition": [5, -250]},
      {"type": "MainMenuLogoNotchAdjustment"}]},
    {"name": "Strip", "active": false, "components": [{"type": "RectTransform"}]},
    {"name": "Picker", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100]},
      {"type": "LevelPickerNotchAdjustment", "notchAdjustmentImage": "Strip"}]},
    {"name": "WorldBegin", "components": [{"type": "RectTransform", "anchoredPosition": [0, 300]},
      {"type": "WorldBeginNotchAdjustment"}]},
    {"name": "Lifes", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100]}]},
    {"name": "Hud", "components": [{"type": "RectTransform"},
      {"type": "GameRoomUINotchAdjustment", "characterLifesRectTransform": "Lifes"}]}
   ]})";
  struct Case {
    const char* safeTop;
    float logoY, pickerY, worldY;
    bool stripShown;
  };
  // A safe top of 120 lowers the logo by 92 units (-250 to -342) and the picker and world intro by
  // 90 each (-100 to -190, 300 to 210). With 0, everything keeps its authored place and the strip
  // stays hidden.
  for (const Case& c : {Case{"0", -250, -100, 300, false}, Case{"120", -342, -190, 210, true}}) {
    SCOPED_TRACE(std::string("safe top ") + c.safeTop);
    engine::RunConfig::Set(engine::UiScreen::SAFE_TOP_KEY, c.safeTop);
    root = Build(MOVERS);
    ASSERT_NE(root, nullptr);
    Frames(2);
    // Returns the whole anchored position, so callers pick x or y. It looks the child up on each
    // call and therefore sees the current round's tree.
    auto y = [this](const char* name) {
      return root->FindChild(name)->GetComponent<engine::RectTransform>()->anchoredPosition;
    };
    EXPECT_EQ(y("Logo").y, c.logoY);
    EXPECT_EQ(y("Logo").x, 5.0f);
    EXPECT_EQ(y("Picker").y, c.pickerY);
    EXPECT_EQ(root->FindChild("Strip")->ActiveSelf(), c.stripShown);
    EXPECT_EQ(y("WorldBegin").y, c.worldY);
    EXPECT_EQ(y("Lifes").y, -100.0f) << "the HUD's rows move only when asked";
    // The HUD's rows move on this call, not during the frames before it. The strip flag then
    // doubles as the sign that there is a notch: -100 becomes -190 with one and stays -100
    // without.
    root->FindChild("Hud")->GetComponent<GameRoomUINotchAdjustment>()->AdjustGameRoomToNotch(nullptr);
    EXPECT_EQ(y("Lifes").y, c.stripShown ? -190.0f : -100.0f);
    GetScene().DestroyNow(root);
  }
}

TEST_F(ScreenAdaptersTest, TheCameraKeepsItsWidthOnEveryScreen) {
  for (auto [w, h] :
       {std::pair{1080, 1920}, std::pair{600, 800}, std::pair{450, 1050}, std::pair{1920, 1080}}) {
    engine::UiScreen::SetSizeOverride(w, h);
    // The authored size of 2 matches none of the expected half heights, so the checks pass only if
    // the fitting component replaced it.
    root = Build(R"({"name": "Eye", "components": [{"type": "Camera", "orthographicSize": 2},
                    {"type": "FitCameraWidth", "CameraWidth": 3.375}]})");
    ASSERT_NE(root, nullptr);
    // No frame is stepped after the build, so the width must already be fitted when the tree is
    // made.
    const engine::Camera* camera = root->GetComponent<engine::Camera>();
    EXPECT_NEAR(camera->HalfWidth(), 3.375f, 1e-4f) << w << "x" << h;
    // The half height follows from the fixed width: 3.375 x 1920 / 1080 = 6 in portrait, about 1.9
    // at 1920x1080. Multiplying first keeps the division in floating point.
    EXPECT_NEAR(camera->HalfHeight(), 3.375f * h / w, 1e-3f) << w << "x" << h;
    GetScene().DestroyNow(root);
  }
}

TEST_F(ScreenAdaptersTest, AFittingPanelFollowsItsContentUpToTheRoomLeft) {
  constexpr const char* FITTED =
      R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
   "children": [
    {"name": "Header", "components": [{"type": "RectTransform", "sizeDelta": [100, 400]}]},
    {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [600, 100]}, {"type": "FitRectToChild"}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [600, 700]}]}]}
   ]})";
  root = Build(FITTED);
  ASSERT_NE(root, nullptr);
  auto* fit = root->FindChild("Panel")->GetComponent<FitRectToChild>();
  int raised = 0;
  // Connected before the first frame, so the zero below also covers the panel's initial fitting.
  fit->onChildReachedMaxSize.Connect([&raised] { ++raised; });
  auto* content = root->FindChild("Panel/Content")->GetComponent<engine::RectTransform>();
  Frames(2);
  // The room is the canvas height less the header beside the panel: 1920 - 400 = 1520. Content of
  // 700 fits, so the panel grows from 100 to exactly 700.
  EXPECT_FLOAT_EQ(fit->MaximalHeight(), 1920.0f - 400.0f);
  EXPECT_FLOAT_EQ(fit->rect->Size().y, 700.0f);
  EXPECT_EQ(raised, 0);
  // Content of 2000 exceeds the room, so the panel stops at 1520. The signal repeats each frame,
  // which ties the expected count of 3 to the three frames stepped here.
  content->sizeDelta.y = 2000.0f;
  Frames(3);
  EXPECT_FLOAT_EQ(fit->rect->Size().y, 1520.0f);
  EXPECT_EQ(raised, 3) << "raised after every frame the content stays taller than the room";
}

}  // namespace
