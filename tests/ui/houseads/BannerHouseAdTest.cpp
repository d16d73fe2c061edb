/*
 * Runs the main menu's banner slot against a local ad server, from the request to the click
 * reports. A slot that finds nothing cached asks for an advertisement and removes itself, so
 * SlotWith makes two slots: one to fill the cache and one to show the result. The tests then send
 * pointer input to the banner and compare the recorded addresses and the analytics bodies the
 * server received. Those lists grow through a test, so each expected list names everything since
 * its start.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSprite.h"
#include "services/houseads/HouseAdsRegistration.h"
#include "services/houseads/HouseAdsTestSupport.h"
#include "tests/ui/houseads/HouseAdsScreenFixture.h"
#include "ui/UiRegistration.h"
#include "ui/houseads/BannerHouseAd.h"
#include "ui/houseads/HouseAdsBannerPlacement.h"

namespace {

using namespace QuorvelAdsManager;
using houseadstest::MakePng;
namespace fs = std::filesystem;

constexpr const char* STORE = "https://store.example/other-game";
constexpr const char* TEMPLATE = "Prefabs/UI/HouseAds/HouseAdsMainMenuBanner";

// Builds the server's JSON reply. The strings go in unescaped, so they must hold no quotes or
// backslashes. In these tests type 1 is shown as a banner and type 2 is not.
std::string Answer(const std::string& url, int adType, const std::string& clickUrl = STORE) {
  return "{\"adId\":21,\"adType\":" + std::to_string(adType) + ",\"url\":\"" + url + "\",\"clickUrl\":\"" +
         clickUrl + "\",\"buttonText\":\"\",\"buttonColor\":\"#FFFFFF\"}";
}

// A promotion strip: a sky, a hill and a play badge.
std::string Strip(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // Splits a 0xRRGGBB colour into its bytes and paints it opaque: 0x8ECAE6 gives red 142, green
  // 202 and blue 230.
  const auto fill = [s](int x, int y, int w, int h, Uint32 rgb) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, rgb >> 16, (rgb >> 8) & 255, rgb & 255, 255));
  };
  fill(0, 0, width, height, 0x8ECAE6);
  fill(0, height * 2 / 3, width, height / 3, 0x3E4658);
  fill(width / 8, height / 4, height / 2, height / 2, 0xFFE3C4);
  // The badge is two rectangles, the second inset by 12 pixels on each side. At 980x240 the outer
  // one is 245x80 and the inner 221x56. The inset needs a width of at least 100 and a height of at
  // least 75 to leave anything inside.
  fill(width - width / 3, height / 3, width / 4, height / 3, 0xFF8000);
  fill(width - width / 3 + 12, height / 3 + 12, width / 4 - 24, height / 3 - 24, 0xFFB347);
  return houseadstest::EncodePng(s);
}

// The main menu's banner slot against the local ad server.
class BannerHouseAdTest : public houseadstest::HouseAdsFixture {
 public:
  BannerHouseAdTest() : previousRoot(houseadstest::UseShippedScreens()) {}
  ~BannerHouseAdTest() override { houseadstest::ClearScreens(world.scene, previousRoot); }

  // The first slot finds nothing cached and asks for its advertisement; the one after shows it.
  engine::GameObject* SlotWith(const std::string& answer, const std::string& picture) {
    // Both replies are queued before Start, so they are waiting whenever the requests arrive.
    server.QueueAd({200, answer});
    server.QueueFile({200, picture});
    Start();
    // The name is copied because this slot destroys itself within two frames, after which a
    // pointer to it would dangle.
    const std::string name = engine::Instantiate(TEMPLATE)->Name();
    world.Frames(2);
    EXPECT_FALSE(world.scene.Find(name));
    // The second slot must wait until no request is live, or it could find the cache still empty
    // and remove itself too.
    EXPECT_TRUE(Pump([&] { return HouseAdsHttpManager::instance()->LiveRequests().empty(); }));
    engine::GameObject* slot = engine::Instantiate(TEMPLATE);
    world.Frames(3);
    return slot;
  }
  std::vector<std::string> Events() { return houseadstest::EventNames(server.AnalyticsBodies()); }
  bool EventsAre(std::vector<std::string> expected) {
    // Waits up to three seconds for enough events, then 50 ms more with a condition that is never
    // true, so that a surplus event can still arrive and fail the comparison. Sorting makes the
    // order of arrival irrelevant while repeated names still count.
    const bool arrived = Pump([&] { return Events().size() >= expected.size(); }, std::chrono::seconds(3));
    Pump([] { return false; }, std::chrono::milliseconds(50));
    std::vector<std::string> events = Events();
    std::sort(events.begin(), events.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(events, expected);
    return arrived && events == expected;
  }
  std::vector<float> ValuesOf(const std::string& event) {
    std::vector<float> values;
    // Takes the first value in each matching body. The 8 is the length of the quoted key with its
    // colon, so the number must follow directly, without quotes. The results come back sorted by
    // size, not by arrival.
    for (const std::string& body : server.AnalyticsBodies())
      if (body.find("\"event\":\"" + event + "\"") != std::string::npos)
        values.push_back(std::stof(body.substr(body.find("\"value\":") + 8)));
    std::sort(values.begin(), values.end());
    return values;
  }
  engine::Vec2 CentreOf(engine::GameObject* part) const {
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
    engine::Vec2 corners[4];
    part->GetComponent<engine::RectTransform>()->ScreenCorners(corners);
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  }

  fs::path previousRoot;
  std::string picture = MakePng(640, 100, 0xD1495BFF);
};

TEST_F(BannerHouseAdTest, ABannerShowsItsPictureAndEveryClickIsTimedFromTheView) {
  engine::GameObject* slot = SlotWith(Answer(server.Url() + "files/strip.png", 1), picture);
  BannerHouseAd* banner = slot->GetComponent<BannerHouseAd>();
  ASSERT_NE(banner, nullptr);
  engine::GameObject* bannerImage = slot->FindDeepChild("BannerImage");
  engine::Image* image = bannerImage->GetComponent<engine::Image>();
  ASSERT_TRUE(image->sprite);
  // A width of 640 is that of the served file. Width also limits the fit below: 980/640 is about
  // 1.53 against 280/100 = 2.8, so the smaller scale gives a height of 153.125.
  EXPECT_EQ(image->sprite->Width(), 640);
  // 640x100 fitted into 980x280 keeps its proportions.
  EXPECT_EQ(bannerImage->GetComponent<engine::RectTransform>()->Size(),
            (engine::Vec2{980.0f, 980.0f / 6.4f}));
  ASSERT_TRUE(EventsAre({"View"}));

  const engine::Vec2 at = CentreOf(bannerImage);
  // A press that slides off the banner before its release is no click.
  engine::Input::QueuePointerDown(at);
  Frames(1);
  engine::Input::QueuePointerMove({at.x, 1900.0f});
  Frames(1);
  // The pointer is back over the banner when it is released, so leaving it once is enough to
  // cancel the press.
  engine::Input::QueuePointerMove(at);
  Frames(1);
  engine::Input::QueuePointerUp(at);
  Frames(1);
  EXPECT_TRUE(engine::Device::RecordedUrls().empty());
  EXPECT_FLOAT_EQ(bannerImage->GetTransform().LocalScale().x, 1.0f);

  engine::Input::QueuePointerDown(at);
  Frames(1);
  EXPECT_FLOAT_EQ(bannerImage->GetTransform().LocalScale().x, BannerHouseAd::PRESSED_SCALE);
  EXPECT_FLOAT_EQ(slot->FindDeepChild("Frame")->GetTransform().LocalScale().x, BannerHouseAd::PRESSED_SCALE);
  // The click counts at the release, so holding for two seconds gives a first time of about 2.
  // Three more seconds make the second about 5, where a clock restarted by the first click would
  // give about 3.
  Seconds(2.0f);
  engine::Input::QueuePointerUp(at);
  Frames(1);
  EXPECT_FLOAT_EQ(bannerImage->GetTransform().LocalScale().x, 1.0f);
  Seconds(3.0f);
  TapCanvas(at);
  EXPECT_EQ(engine::Device::RecordedUrls(), (std::vector<std::string>{STORE, STORE}));
  ASSERT_TRUE(EventsAre({"View", "Click", "TimeToClick", "Click", "TimeToClick"}));
  const std::vector<float> times = ValuesOf("TimeToClick");
  EXPECT_NEAR(times.at(0), 2.0f, 0.3f);
  EXPECT_NEAR(times.at(1), 5.0f, 0.3f) << "measured from the view, not from the first click";
  EXPECT_TRUE(world.scene.Find(slot->Name()));
}

// A link that is no web address is stored empty.
TEST_F(BannerHouseAdTest, ABannerWithoutALinkOpensNothingAndReportsNoClick) {
  engine::GameObject* slot =
      SlotWith(Answer(server.Url() + "files/strip.png", 1, "javascript:alert(1)"), picture);
  ASSERT_TRUE(EventsAre({"View"}));
  TapCanvas(CentreOf(slot->FindDeepChild("BannerImage")));
  EXPECT_TRUE(engine::Device::RecordedUrls().empty());
  // The View has already arrived, so the first wait ends at once, and the extra 50 ms is the time
  // in which an unwanted Click could show up.
  EXPECT_TRUE(EventsAre({"View"}));
}

TEST_F(BannerHouseAdTest, ASlotWithNothingCachedGoesAndAsksForItsAdvertisement) {
  Start();
  engine::GameObject* slot = engine::Instantiate(TEMPLATE);
  const std::string name = slot->Name();
  world.Frames(2);
  EXPECT_FALSE(world.scene.Find(name));
  // The slot is already gone here, so its request must outlive it.
  EXPECT_TRUE(Pump([&] { return server.GetAdBodies().size() == 1; }));
}

// The main menu's banner drawn at the phone's size, for a look.
TEST_F(BannerHouseAdTest, DrawnForALook) {
  const fs::path out = fs::path(TS_BINARY_DIR) / "panel-shots";
  fs::create_directories(out);
  engine::UiScreen::SetSizeOverride(540, 960);
  ASSERT_TRUE(engine::Graphics::Init(true, 540, 960, "house ad banner"));
  engine::GameObject* slot = SlotWith(Answer(server.Url() + "files/strip.png", 1), Strip(980, 240));
  ASSERT_TRUE(slot->GetComponent<BannerHouseAd>());
  engine::Graphics::RenderFrame(world.scene);
  const fs::path file = out / "BannerHouseAd-540.png";
  ASSERT_TRUE(engine::Graphics::SavePng(file.string()));
  // The size is only a rough sign that something was drawn; the picture itself is judged by eye.
  EXPECT_GT(fs::file_size(file), 2000u);
  // Destroyed at once, while graphics is still running, instead of being left to the fixture's
  // cleanup after Shutdown.
  world.scene.DestroyNow(slot);
  engine::Graphics::Shutdown();
}

TEST_F(BannerHouseAdTest, AnAdvertisementOfAnotherKindLeavesTheSlotAsItIs) {
  // The advertisement is cached this time, so the slot stays, unlike one that finds nothing. Its
  // type 2 does not fit a banner, so no BannerHouseAd is attached and the image keeps no sprite.
  engine::GameObject* slot = SlotWith(Answer(server.Url() + "files/poster.png", 2), picture);
  ASSERT_TRUE(world.scene.Find(slot->Name()));
  EXPECT_EQ(slot->GetComponent<BannerHouseAd>(), nullptr);
  EXPECT_FALSE(slot->FindDeepChild("BannerImage")->GetComponent<engine::Image>()->sprite);
}

}  // namespace
