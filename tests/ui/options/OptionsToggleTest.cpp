/*
 * Checks the options switch on a small canvas described in JSON: a press or a direct set moves the
 * pin, fades the overlay and reports the new state. Reports are gathered in order in one list, so
 * a test sees both their values and their number.
 */
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/panels/PanelTestSupport.h"
#include "ui/options/UI_OptionsToggle.h"

namespace {

// Authored in the off state: the pin stands at -70 and the overlay's colour has an alpha of 00. On
// is the mirror, +70 and full alpha. The two paths given to the toggle start at the canvas, not at
// the toggle.
constexpr const char* SWITCH =
    R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
 "children": [{"name": "Toggle", "components": [{"type": "RectTransform", "sizeDelta": [240, 100]},
   {"type": "Image", "raycastTarget": true}, {"type": "Button", "transition": 0},
   {"type": "UI_OptionsToggle", "PinTransform": "Toggle/Pin", "BgOverlay": "Toggle/On"}],
  "children": [{"name": "On", "components": [{"type": "RectTransform"}, {"type": "Image", "color": "#FFFFFF00"}]},
               {"name": "Pin", "components": [{"type": "RectTransform", "anchoredPosition": [-70, 0]}]}]}]})";

class OptionsToggleTest : public paneltest::PanelFixture {
 protected:
  void SetUp() override {
    root = Build(SWITCH);
    ASSERT_NE(root, nullptr);
    toggle = root->FindChild("Toggle")->GetComponent<UI_OptionsToggle>();
    // Connected before the first frame, so a report made during set-up would also land in the list
    // and break the counts.
    toggle->OnToggle.Connect([this](bool on) { heard.push_back(on); });
    Frames(1);
  }
  float PinX() const {
    return root->FindChild("Toggle/Pin")->GetComponent<engine::RectTransform>()->anchoredPosition.x;
  }
  float OverlayAlpha() const { return root->FindChild("Toggle/On")->GetComponent<engine::Image>()->color.a; }

  engine::GameObject* root = nullptr;
  UI_OptionsToggle* toggle = nullptr;
  std::vector<bool> heard;
};

TEST_F(OptionsToggleTest, APressSlidesThePinAcrossTakesNoPressWhileMovingAndReportsAtTheEnd) {
  Tap({0, 0});
  EXPECT_TRUE(toggle->isOn);
  EXPECT_FALSE(toggle->ToggleButton->interactable) << "no press while it moves";
  Tap({0, 0});
  EXPECT_TRUE(toggle->isOn) << "the second press was ignored";
  // The state has already flipped, but listeners hear of it only when the slide is over.
  EXPECT_TRUE(heard.empty());
  Seconds(0.4f);
  EXPECT_NEAR(PinX(), 70.0f, 1e-3f);
  EXPECT_NEAR(OverlayAlpha(), 1.0f, 1e-3f);
  EXPECT_TRUE(toggle->ToggleButton->interactable);
  EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(OptionsToggleTest, SetWithNoTimeShowsTheStateAtOnceAndStillReportsIt) {
  toggle->SetToggle(true, 0.0f);
  Frames(1);
  EXPECT_NEAR(PinX(), 70.0f, 1e-3f);
  EXPECT_EQ(heard, std::vector<bool>{true});
  toggle->SetToggle(false, 0.0f);
  Frames(1);
  EXPECT_NEAR(PinX(), -70.0f, 1e-3f);
  EXPECT_NEAR(OverlayAlpha(), 0.0f, 1e-3f);
  // Exactly two entries, so each set is reported once and in order.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
