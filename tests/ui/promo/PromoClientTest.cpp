/*
 * Drives the promotion client against a local server: a test sets the server's answer, loads a
 * screen by name, starts the client and steps frames until requests, pictures or panels appear.
 * The fixture serves the pictures and installs the loader that builds the screens. Outcomes are
 * read from the scene, the recorded URLs, the server's list of requests and the file that
 * remembers clicked promotions. Answers are set before the client starts, because the client sends
 * its requests without further prompting from the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprite.h"
#include "services/ServicesTestSupport.h"
#include "services/houseads/HouseAdServer.h"
#include "services/promo/PromoServer.h"
#include "services/promo/WatchedAdsSerializer.h"
#include "ui/UiRegistration.h"
#include "ui/promo/BannerAds.h"
#include "ui/promo/FullScreenAd.h"
#include "ui/promo/NetworkAdsManager.h"
#include "ui/promo/SpecialBannerAd.h"

namespace {

using namespace NetworkAds;
using houseadstest::MakePng;
namespace fs = std::filesystem;

constexpr const char* STORE = "https://store.example/other-game";

// The promotion client against the local service, with two screens: "MainMenu" and "Shop", the shop
// with a hidden banner slot.
class PromoClientTest : public servicestest::ServicesFixture {
 public:
  // The old data root is captured in the initialiser list, before the body replaces it, so the
  // destructor can restore it. The server's address is stored here because it must be in place
  // before a test creates a client.
  PromoClientTest() : previousRoot(engine::Resources::DataRoot()) {
    engine::Resources::SetDataRoot(fs::path(TS_SOURCE_DIR) / "data");
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterEngineComponents(registry);
    RegisterScreenComponents(registry);
    engine::InstallDataLayer();
    engine::RunConfig::Set(NetworkAdsManager::SERVER_URL_KEY, server.Service());
    // A screen is a single object named after its scene. The shop's slot starts inactive, so
    // finding it active later proves that a banner was put into it.
    engine::SceneManager::SetLoader([](engine::Scene& scene, const std::string& name) {
      engine::GameObject* screen = scene.CreateObject(name + "Screen");
      if (name == "Shop") {
        engine::GameObject* slot = scene.CreateObject("UI_BannerAd", screen);
        slot->AddComponent<engine::RectTransform>()->SetSize({900.0f, 200.0f});
        slot->AddComponent<engine::Image>();
        slot->AddComponent<engine::Button>();
        slot->AddComponent<BannerAds>();
        slot->SetActive(false);
      }
      return true;
    });
    // The pictures differ in width, which lets a test tell from a sprite's width alone which one
    // is in use: 80 is the released button, 90 the pressed one, 640 the banner.
    server.Serve("ad.png", MakePng(300, 600, 0x3A86FFFF));
    server.Serve("pressed.png", MakePng(90, 90, 0x1B1B1FFF));
    server.Serve("released.png", MakePng(80, 80, 0xFFFFFFFF));
    server.Serve("banner.png", MakePng(640, 120, 0xD1495BFF));
  }
  // The loader and the data root are static state that would outlive the test. Objects are
  // destroyed in the body, while the server member still exists, and the loop walks a copy of the
  // roots because destroying one changes the scene's own list.
  ~PromoClientTest() override {
    engine::SceneManager::SetLoader({});
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.scene.Roots()))
      world.scene.DestroyNow(root);
    engine::Resources::SetDataRoot(previousRoot);
  }

  // The JSON is spliced from text without escaping, so a name or file must not contain quotes.
  // Only the main picture can be swapped: with "missing.png" both button pictures still arrive,
  // which gives a panel that stays incomplete.
  std::string FullScreenAnswer(const std::string& name, const std::string& image = "ad.png") {
    return R"({"AdImagePath":")" + server.File(image) + R"(","AdName":")" + name +
           R"(","ShowType":1,"AddictionalText":"","AdditionalIntValue":"","AdUrl":")" + STORE +
           R"(","ButtonPressed":")" + server.File("pressed.png") + R"(","ButtonReleased":")" +
           server.File("released.png") + R"("})";
  }
  std::string BannerAnswer(const std::string& image = "banner.png") {
    return R"({"AdImagePath":")" + server.File(image) + R"(","AdName":"Banner","ShowType":2,"AdUrl":")" +
           STORE + R"("})";
  }
  void Load(const std::string& scene) { engine::SceneManager::LoadSceneNow(world.scene, scene); }
  // Each call adds another client to the scene; an earlier one stays unless the test destroys it.
  NetworkAdsManager* StartClient() {
    return world.scene.CreateObject("Promotions")->AddComponent<NetworkAdsManager>();
  }
  FullScreenAd* Panel() const { return world.scene.FindObjectOfType<FullScreenAd>(true); }
  bool PanelLoaded() {
    return FramesUntil([&] { return Panel() && Panel()->AreAllSpritesDownloaded(); });
  }
  // A panel can exist for a long time before it is visible, so its presence is not enough: the
  // canvas must be enabled too.
  bool PanelShown() const {
    FullScreenAd* panel = Panel();
    return panel && panel->GetComponent<engine::Canvas>()->Enabled();
  }
  // The midpoint of two opposite corners already includes scale and anchoring. Corners at (100,
  // 200) and (300, 600) give (200, 400).
  engine::Vec2 CentreOf(engine::GameObject* part) const {
    engine::Vec2 corners[4];
    part->GetComponent<engine::RectTransform>()->ScreenCorners(corners);
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  }
  // The panel and the named part must exist, as neither lookup is checked.
  void Tap(const char* name) { TapCanvas(CentreOf(Panel()->Object().FindDeepChild(name))); }
  fs::path SeenFile() const { return folder.path / WatchedAdsSerializer::FILE_NAME; }

  fs::path previousRoot;
  promotest::PromoServer server;
};

TEST_F(PromoClientTest, AnEnglishDesktopThirdStartAsksForBothPromotionsOnce) {
  Load("MainMenu");
  Globals::Instance()->SetApplicationID();
  UserPreferences::Instance();
  // The record is read at the holder's first frame; the start count is the boot's to raise.
  Frames(3);
  UserPreferences::Instance()->playerData.gameRuns = 3;
  StartClient();
  ASSERT_TRUE(FramesUntil([&] { return server.Queries().size() == 2; }));
  // The extra frames give a repeated request time to arrive, so the comparison below also proves
  // that each promotion is asked for once.
  Frames(30);
  // The two travel side by side.
  std::vector<std::string> queries = server.Queries();
  std::sort(queries.begin(), queries.end());
  EXPECT_EQ(queries,
            (std::vector<std::string>{"?AdTypeRequest=1&ApplicationID=83&ValueOfRequest=3&PlatfromID=1",
                                      "?AdTypeRequest=3&ApplicationID=83&ValueOfRequest=3&PlatfromID=1"}));
  // Each body is one zero byte. The length is given explicitly because a string built from the
  // literal "\0" would be empty.
  EXPECT_EQ(server.Bodies(), (std::vector<std::string>{std::string(1, '\0'), std::string(1, '\0')}));
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(PromoClientTest, OnlyAPromotionNotClickedBeforeBecomesAPanel) {
  struct Case {
    std::string seenFile;  // empty: no file
    bool panel;
  };
  // A promotion is refused when its name is in the list. The unreadable record must stay the last
  // case: its ".corrupt" copy is not removed between rounds and would fail the check in any case
  // after it.
  for (const Case& c : {Case{"", true}, Case{R"({"listOfVisitedAds":["Other","Summer"]})", false},
                        Case{R"({"listOfVisitedAds":["Other"]})", true}, Case{"not json", true}}) {
    fs::remove(SeenFile());
    if (!c.seenFile.empty()) engine::DataFolder::WriteFileAtomic(SeenFile(), c.seenFile);
    Load("MainMenu");
    server.Answer(1, 200, FullScreenAnswer("Summer"));
    // The server's list of queries grows over all the rounds, so each round counts from where it
    // began.
    const std::size_t asked = server.Queries().size();
    NetworkAdsManager* manager = StartClient();
    // The result is ignored on purpose: where no panel is expected the condition cannot come true
    // and the wait runs to its two-second limit.
    FramesUntil([&] { return server.Queries().size() == asked + 2 && Panel(); }, std::chrono::seconds(2));
    Frames(10);
    EXPECT_EQ(Panel() != nullptr, c.panel) << c.seenFile;
    EXPECT_EQ(fs::exists(SeenFile().string() + ".corrupt"), c.seenFile == "not json") << c.seenFile;
    world.scene.DestroyNow(&manager->Object());
    // A panel left over from this round would be found by the next one and taken for its own.
    if (Panel()) world.scene.DestroyNow(&Panel()->Object());
  }
}

TEST_F(PromoClientTest, APanelLoadedElsewhereShowsOnTheNextMenuAndAClickOpensAndRemembersIt) {
  Load("Shop");
  server.Answer(1, 200, FullScreenAnswer("Summer"));
  StartClient();
  ASSERT_TRUE(PanelLoaded());
  // All pictures are there, so only the screen can be holding the panel back: it stays hidden in
  // the shop and appears one frame after the menu loads.
  Frames(60);
  EXPECT_FALSE(PanelShown());

  Load("MainMenu");
  Frames(1);
  ASSERT_TRUE(PanelShown());
  // Taps during the appear animation do nothing.
  Tap("FullScreenAdImage");
  EXPECT_TRUE(engine::Device::RecordedUrls().empty());
  Frames(30);
  ASSERT_TRUE(Panel()->isActive);
  // The picture fills nine tenths of the screen's tighter side: min(1080/300, 1920/600) * 0.9.
  EXPECT_NEAR(Panel()->Object().FindDeepChild("FullScreenAdImage")->GetTransform().LocalScale().x, 2.88f,
              1e-4f);

  Tap("FullScreenAdImage");
  EXPECT_EQ(engine::Device::RecordedUrls(), std::vector<std::string>{STORE});
  EXPECT_EQ(engine::test::ReadText(SeenFile()), R"({"listOfVisitedAds":["Summer"]})");
  // The clicked panel is still present while it goes away, and a second tap in that time must not
  // open the store again.
  Tap("FullScreenAdImage");
  EXPECT_EQ(engine::Device::RecordedUrls().size(), 1u);
  Frames(30);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(PromoClientTest, ClosingForgetsNothingAndAnIncompletePanelGoesFiveSecondsAfterTheMenuLoads) {
  Load("MainMenu");
  server.Answer(1, 200, FullScreenAnswer("Summer"));
  StartClient();
  ASSERT_TRUE(PanelLoaded());
  Frames(40);
  engine::Image* close =
      Panel()->Object().FindDeepChild("FullScreenAdCloseButton")->GetComponent<engine::Image>();
  EXPECT_EQ(close->sprite->Width(), 80);
  const engine::Vec2 at = CentreOf(Panel()->Object().FindDeepChild("FullScreenAdCloseButton"));
  // Press and release are queued separately, rather than through Tap, so the picture can be
  // checked while the button is held.
  engine::Input::QueuePointerDown(at);
  Frames(1);
  EXPECT_EQ(close->sprite->Width(), 90) << "the pressed picture while held";
  engine::Input::QueuePointerUp(at);
  Frames(1);
  Frames(30);
  EXPECT_EQ(Panel(), nullptr);
  // Only a click on the picture writes the record. A closed promotion is not in it and may be
  // offered again.
  EXPECT_FALSE(fs::exists(SeenFile()));
  EXPECT_TRUE(engine::Device::RecordedUrls().empty());

  server.Answer(1, 200, FullScreenAnswer("Winter", "missing.png"));
  StartClient();
  ASSERT_TRUE(
      FramesUntil([&] { return Panel() && Panel()->ReleasedButtonSprite && Panel()->PressedButtonSprite; }));
  Frames(20);
  Load("MainMenu");
  // The two waits straddle the five-second limit: 290 frames at 1/60 s are 4.83 s, and 20 more
  // make 5.17 s. Changing the limit means changing both counts.
  world.Frames(290, 1.0f / 60.0f);
  EXPECT_NE(Panel(), nullptr);
  world.Frames(20, 1.0f / 60.0f);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(PromoClientTest, ASpecialBannerWaitsForAScreenWithItsSlotAndFillsIt) {
  Load("MainMenu");
  server.Answer(3, 200, BannerAnswer());
  StartClient();
  ASSERT_TRUE(FramesUntil([&] {
    auto* banner = world.scene.FindObjectOfType<SpecialBannerAd>();
    return banner && banner->readyToShow;
  }));
  Load("Shop");
  Frames(1);
  engine::GameObject* slot = world.scene.Find("ShopScreen")->FindDeepChild("UI_BannerAd");
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(slot->ActiveSelf());
  EXPECT_EQ(slot->GetComponent<engine::Image>()->sprite->Width(), 640);
  // The banner sets the slot's height but keeps the authored width of 900.
  EXPECT_FLOAT_EQ(slot->GetComponent<engine::RectTransform>()->Size().y, BannerAds::BANNER_HEIGHT);
  EXPECT_FLOAT_EQ(slot->GetComponent<engine::RectTransform>()->Size().x, 900.0f);
  slot->GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(engine::Device::RecordedUrls(), std::vector<std::string>{STORE});
  // Unlike the full-screen panel, a clicked banner is not remembered.
  EXPECT_FALSE(fs::exists(SeenFile()));
}

TEST_F(PromoClientTest, ASpecialBannerWhosePictureFailsIsGone) {
  Load("Shop");
  server.Answer(3, 200, BannerAnswer("missing.png"));
  StartClient();
  // Waiting for the picture request first proves that the banner got as far as loading. Without
  // it, the next check would pass at once, before any banner existed.
  ASSERT_TRUE(FramesUntil([&] { return server.FileRequests("missing.png") == 1; }));
  EXPECT_TRUE(FramesUntil([&] { return world.scene.FindObjectOfType<SpecialBannerAd>(true) == nullptr; }));
  EXPECT_FALSE(world.scene.Find("ShopScreen")->FindDeepChild("UI_BannerAd")->ActiveSelf());
}

}  // namespace
