/*
 * Follows the privacy menu and information panel through withdrawal, renewed agreement, links and
 * button sounds, mostly by calling their handlers directly. The outcomes are read from the
 * player's preferences, the log and a list filled by the hook that reconfigures ads. Hiding,
 * fading and the delay before the panel take frames, so the frame counts between checks are part
 * of what is tested. The tests start with consent already given, so that a withdrawal is a real
 * change.
 */
#include <gtest/gtest.h>

#include "core/CoreRegistration.h"
#include "core/audio/AudioController.h"
#include "core/boot/BackManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "services/consent/RODO.h"
#include "services/consent/RODOInfoPanelController.h"
#include "services/consent/RODOPrivacyMenu.h"
#include "tests/services/ServicesTestSupport.h"

using namespace servicestest;

namespace {

class PrivacyPanels : public ServicesFixture {
 protected:
  PrivacyPanels() {
    // Replaces the ads service with a recorder, so the list shows both the order and the value of
    // the calls. It captures the fixture and is valid only while that lives.
    Globals::services->reconfigureAds = [this](bool consent) { reconfigured.push_back(consent); };
    preferences = UserPreferences::Instance();
    preferences->playerData.RODOAccepted = true;
  }
  RODOInfoPanelController* InfoPanel() { return world.scene.FindObjectOfType<RODOInfoPanelController>(); }
  int Saves() const {
    int n = 0;
    // Counts lines that equal this text exactly, so a change to the log message would bring the
    // count to 0.
    for (const auto& [level, line] : log.lines) n += line == "Saving User Preferences";
    return n;
  }

  UserPreferences* preferences = nullptr;
  std::vector<bool> reconfigured;
};

// After the click the consent is off within 2 frames, the menu is gone by frame 27 with no panel
// yet, and the panel is there by frame 67. By frame 97 the success message has gone too. Only then
// is the agreement given.
TEST_F(PrivacyPanels, WithdrawingThenAgreeingLeavesTheAgreementSavedTwice) {
  int accepted = 0;
  RODO::OnRodoAccepted.Add(Observable::Callback<>::Of(this, 1, [&accepted] { ++accepted; }));
  auto* menu = world.scene.CreateObject("PrivacyMenu")->AddComponent<RODOPrivacyMenu>();
  Frames(1);
  menu->OnClickCancelConsent();
  Frames(2);
  EXPECT_FALSE(preferences->playerData.RODOAccepted);
  EXPECT_EQ(reconfigured, std::vector<bool>{false});
  Frames(25);
  EXPECT_EQ(world.scene.CountObjectsOfType<RODOPrivacyMenu>(), 0u) << "the menu hides and goes";
  EXPECT_EQ(InfoPanel(), nullptr);
  Frames(40);
  ASSERT_NE(InfoPanel(), nullptr) << "the information panel follows after a second";
  Frames(30);
  EXPECT_EQ(world.scene.CountObjectsOfType<RODOCancelConsentSucessfully>(), 0u);
  InfoPanel()->OnAgreeButtonPressed();
  EXPECT_TRUE(preferences->playerData.RODOAccepted);
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(reconfigured, (std::vector<bool>{false, true}));
  // One save belongs to the withdrawal and one to the agreement. It is read before more frames
  // run, so the second save has to happen within the button's call.
  EXPECT_EQ(Saves(), 2);
  Frames(30);
  EXPECT_EQ(InfoPanel(), nullptr);
}

TEST_F(PrivacyPanels, TheInformationPanelSwallowsBackAndWaitsForItsFadeIn) {
  ASSERT_NE(engine::Instantiate(RODO::INFO_PANEL), nullptr);
  RODOInfoPanelController* panel = InfoPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(engine::CanvasGroup::InteractableAt(panel->Object())) << "inactive at the start of its fade";
  Frames(2);
  EXPECT_FALSE(engine::CanvasGroup::InteractableAt(panel->Object()));
  Frames(30);
  EXPECT_TRUE(engine::CanvasGroup::InteractableAt(panel->Object()));
  // Called after the fade is complete, so the panel stays because it takes the back action, not
  // because it is still inactive.
  BackManager::Instance()->InvokeBackAction();
  Frames(30);
  EXPECT_NE(InfoPanel(), nullptr);
  EXPECT_TRUE(panel->Object().IsKept()) << "it stays across scene changes until agreed to";
}

TEST_F(PrivacyPanels, EachLinkOfTheInformationPanelOpensItsOwnAddress) {
  engine::Instantiate(RODO::INFO_PANEL);
  InfoPanel()->OpenTermsOfService();
  InfoPanel()->OpenPrivacyPolicy();
  const Globals* globals = Globals::Instance();
  // If both links were equal, the comparison below could not tell a swapped pair from a correct
  // one.
  ASSERT_NE(globals->termsLink, globals->privacyPolicyLink);
  EXPECT_EQ(engine::Device::RecordedUrls(),
            (std::vector<std::string>{globals->termsLink, globals->privacyPolicyLink}));
}

TEST_F(PrivacyPanels, TheirButtonsPlayTheCommonButtonSound) {
  // Registration comes before the template is made, because its components are created through the
  // registry.
  engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
  RegisterCoreComponents(engine::ComponentRegistry::Instance());
  engine::GameObject* hubObject = engine::Instantiate("Prefabs/AudioHub");
  ASSERT_NE(hubObject, nullptr);
  engine::AudioSource* click = hubObject->GetComponent<AudioController>()->buttonSound.Get();
  ASSERT_NE(click, nullptr);
  // A new menu for each press, so no case depends on what an earlier press did to its menu.
  auto menuNamed = [this](const char* name) {
    return world.scene.CreateObject(name)->AddComponent<RODOPrivacyMenu>();
  };
  const struct {
    const char* press;
    std::function<void()> action;
  } presses[] = {
      {"privacy", [&] { menuNamed("PrivacyMenu")->OnClickPrivacy(); }},
      {"withdraw", [&] { menuNamed("PrivacyMenu")->OnClickCancelConsent(); }},
      {"back", [&] { menuNamed("PrivacyMenu")->OnBackAction(); }},
      {"agree",
       [&] {
         engine::Instantiate(RODO::INFO_PANEL);
         InfoPanel()->OnAgreeButtonPressed();
       }},
  };
  for (const auto& p : presses) {
    // Silences the source first, or the sound of the previous press could pass for this one. No
    // frame runs before the check, so the sound has to start inside the handler.
    click->Stop();
    p.action();
    EXPECT_TRUE(click->IsPlaying()) << p.press;
  }
}

}  // namespace
