/*
 * Runs still-picture ads through the placement call against a scripted test server and checks what
 * reaches the scene, the analytics and the opened links. Each test queues its replies, starts the
 * services and asks twice: once to download and once to show. It then steps game time so that the
 * panel settles before it is read. The server, scene and data folder come from the base fixture
 * and are shared by the helpers. Analytics travel on their own time, so the helpers poll for them,
 * and a check of opened links or values comes after the step that causes them.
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
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "services/houseads/HouseAdsRegistration.h"
#include "services/houseads/HouseAdsTestSupport.h"
#include "tests/ui/houseads/HouseAdsScreenFixture.h"
#include "ui/UiRegistration.h"
#include "ui/houseads/HouseAdsPlacement.h"
#include "ui/houseads/InterstitialHouseAd.h"

namespace {

using namespace QuorvelAdsManager;
using houseadstest::MakePng;
using houseadstest::Reply;
namespace fs = std::filesystem;

constexpr const char* STORE = "https://store.example/other-game";

// Joins the JSON by hand without escaping, so the arguments must hold no quote or backslash. The
// default type 2 is the one shown here as a picture; type 1 is passed where a banner is wanted.
// The button colour #FF8000 comes back in the first test as red 1, green 128/255 and blue 0.
std::string Answer(const std::string& url, const std::string& clickUrl = STORE, int adType = 2) {
  return "{\"adId\":12,\"adType\":" + std::to_string(adType) + ",\"url\":\"" + url + "\",\"clickUrl\":\"" +
         clickUrl + "\",\"buttonText\":\"Play now\",\"buttonColor\":\"#FF8000\"}";
}

// A poster the way the maker's artwork might look: a dusk sky over rooftops, a crate and the hero.
std::string Poster(int width, int height) {
  // The RGBA32 format keeps the bytes in red, green, blue, alpha order on any machine. The surface
  // is handed to EncodePng at the end, which frees it, so it must not be used after that.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  const auto fill = [s](int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, 255));
  };
  // The sky is drawn in bands of 8 rows, each a step further from the first colour to the second.
  // With a height of 1500 the last band starts at row 1496 and would reach past the bottom edge;
  // SDL clips it.
  for (int y = 0; y < height; y += 8) {
    const float t = static_cast<float>(y) / static_cast<float>(height);
    fill(0, y, width, 8, static_cast<Uint8>(0xF2 + (0xF7 - 0xF2) * t),
         static_cast<Uint8>(0xA6 + (0xD0 - 0xA6) * t), static_cast<Uint8>(0x5A + (0x8A - 0x5A) * t));
  }
  // Everything stands on this line, so heights are subtracted from it: a height of 1500 puts it at
  // 1125. Later fills cover earlier ones, which is why each dark outline comes before the smaller
  // shape inside it.
  const int ground = height * 3 / 4;
  fill(0, ground - 220, width / 3, 220, 0x5C, 0x67, 0x7D);
  fill(width * 2 / 3, ground - 320, width / 3, 320, 0x5C, 0x67, 0x7D);
  fill(0, ground, width, height - ground, 0x3E, 0x46, 0x58);
  fill(width / 2 + 60, ground - 160, 160, 160, 0x1B, 0x1B, 0x1F);
  // Inset by 6 on each side (160 - 2 * 6 = 148), so the dark square beneath stays visible as a
  // border.
  fill(width / 2 + 66, ground - 154, 148, 148, 0xB0, 0x7D, 0x4B);
  fill(width / 2 + 66, ground - 84, 148, 10, 0x8A, 0x5A, 0x2E);
  // At width 900 the figure starts at x = 290 and its arm ends at 490, which is 20 short of the
  // crate at 510.
  const int hx = width / 2 - 160;
  fill(hx - 6, ground - 306, 92, 306, 0x1B, 0x1B, 0x1F);
  fill(hx, ground - 300, 80, 80, 0xFF, 0xE3, 0xC4);
  fill(hx, ground - 214, 80, 130, 0x3A, 0x86, 0xFF);
  fill(hx + 4, ground - 80, 28, 74, 0x2F, 0x6F, 0xD6);
  fill(hx + 48, ground - 80, 28, 74, 0x2F, 0x6F, 0xD6);
  fill(hx + 80, ground - 200, 120, 24, 0x2F, 0x6F, 0xD6);
  fill(hx + 50, ground - 270, 10, 10, 0x1B, 0x1B, 0x1F);
  fill(hx + 20, ground - 270, 10, 10, 0x1B, 0x1B, 0x1F);
  return houseadstest::EncodePng(s);
}

// The base fixture is complete before the shipped screens are registered, and its scene is still
// alive when this destructor body clears them. Keep the clearing here: after the base is gone
// there is no scene left to clear.
class InterstitialHouseAdTest : public houseadstest::HouseAdsFixture {
 public:
  InterstitialHouseAdTest() : previousRoot(houseadstest::UseShippedScreens()) {}
  ~InterstitialHouseAdTest() override { houseadstest::ClearScreens(world.scene, previousRoot); }

  // A first ask starts the download; once it is in, the next ask shows it.
  bool ShowAd(const std::string& answer, const std::string& picture) {
    server.QueueAd({200, answer});
    server.QueueFile({200, picture});
    // A value-returning function can't use the ASSERT macros, so a failure here is recorded and
    // the helper carries on. The first ask has to answer false, as nothing is stored yet.
    EXPECT_FALSE(HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START));
    // An empty request list marks the end of the download. Asking again before that would come too
    // early for the picture.
    EXPECT_TRUE(Pump([&] { return HouseAdsHttpManager::instance()->LiveRequests().empty(); }));
    return HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START);
  }
  // Null when no panel is open, which is how the tests check that one has gone or never appeared.
  InterstitialHouseAd* View() const { return world.scene.FindObjectOfType<InterstitialHouseAd>(); }
  engine::GameObject* Part(const char* name) const {
    return View() ? View()->Object().FindDeepChild(name) : nullptr;
  }
  engine::Image* PartImage(const char* name) const {
    engine::GameObject* part = Part(name);
    return part ? part->GetComponent<engine::Image>() : nullptr;
  }
  // A missing panel, image or sprite gives an empty name, so a comparison fails with a readable
  // message instead of a crash.
  std::string SpriteName(const char* name) const {
    engine::Image* image = PartImage(name);
    return image && image->sprite ? image->sprite->Name() : "";
  }
  // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and (300,
  // 260) give (200, 230). The part is not checked for null, so a panel must be open.
  engine::Vec2 CentreOf(const char* name) const {
    engine::Vec2 corners[4];
    Part(name)->GetComponent<engine::RectTransform>()->ScreenCorners(corners);
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  }
  void Tap(const char* name) { TapCanvas(CentreOf(name)); }
  // Game seconds in frames of 1/60 s.
  void GameSeconds(float seconds) { world.Frames(static_cast<int>(seconds * 60.0f) + 1); }
  std::vector<std::string> Events() { return houseadstest::EventNames(server.AnalyticsBodies()); }
  // The records travel side by side, so they may arrive in any order.
  bool EventsAre(std::vector<std::string> expected) {
    // Waits for enough records rather than an exact list, for up to 3 seconds. Both lists are then
    // sorted and compared whole, so a repeated event is a mismatch. The server's records add up
    // over the test, so each call must list everything sent so far.
    const bool arrived = Pump([&] { return Events().size() >= expected.size(); }, std::chrono::seconds(3));
    std::vector<std::string> events = Events();
    std::sort(events.begin(), events.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(events, expected);
    return arrived && events == expected;
  }
  // The value of the one record of that event.
  std::string ValueOf(const std::string& event) {
    // Cuts from just behind the 8 characters of "value": up to the first closing brace, so the
    // value has to be the last field before that brace. An event that was not sent gives an empty
    // string, on which std::stof throws; check with EventsAre first.
    for (const std::string& body : server.AnalyticsBodies())
      if (body.find("\"event\":\"" + event + "\"") != std::string::npos)
        return body.substr(body.find("\"value\":") + 8, body.find('}') - body.find("\"value\":") - 8);
    return "";
  }
  // A downloaded frame carries its file address as sprite name, while a built-in one carries the
  // bare part name. Comparing names therefore tells which of the two is on screen.
  std::string FileName(Type type) const { return "file://" + FramePath(type).string(); }

  fs::path previousRoot;
  // Its height of 500 is well below the panel's 1920, so it is shown at scale 1.
  std::string picture = MakePng(300, 500, 0x3A86FFFF);
};

TEST_F(InterstitialHouseAdTest, ShowsTheDownloadedFramesAndOpensItsLinkThroughTheLinkRule) {
  ServeFrames();
  server.QueueSprites({200, SpritesList()});
  Start();
  // The frames must have arrived before the ad is asked for, because the names checked below are
  // those of the downloaded files.
  ASSERT_TRUE(Pump([&] { return SpritesSettled(); }));
  ASSERT_TRUE(ShowAd(Answer(server.Url() + "files/poster.png"), picture));
  ASSERT_TRUE(View());
  EXPECT_EQ(View()->Object().Name(), "InterstitialPortraitImagePanel");
  // 1.2 seconds become 72 + 1 = 73 frames, enough for the panel to reach the full alpha checked
  // below.
  GameSeconds(1.2f);

  EXPECT_EQ(SpriteName("Header"), FileName(Type::interstitial_portrait_image_header));
  EXPECT_EQ(SpriteName("CloseButtonImage"), FileName(Type::interstitial_portrait_image_close_button));
  EXPECT_EQ(SpriteName("AdButtonImage"), FileName(Type::interstitial_portrait_image_ad_button));
  // The expected size is decoded from the served bytes, so it follows the test artwork instead of
  // fixed numbers.
  EXPECT_EQ(Part("Header")->GetComponent<engine::RectTransform>()->Size(),
            (engine::Vec2{
                static_cast<float>(
                    engine::UiSprite::Decode(frames[Type::interstitial_portrait_image_header])->Width()),
                static_cast<float>(
                    engine::UiSprite::Decode(frames[Type::interstitial_portrait_image_header])->Height())}));
  EXPECT_EQ(PartImage("AdButtonImage")->color, (engine::Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(Part("AdButtonText")->GetComponent<engine::Text>()->GetText(), "Play now");
  EXPECT_EQ(PartImage("AdImage")->sprite->Height(), 500);
  EXPECT_EQ(Part("AdImage")->GetTransform().LocalScale().y, 1.0f) << "a small picture is never enlarged";
  EXPECT_EQ(View()->Object().GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
  ASSERT_TRUE(EventsAre({"View"}));
  // The ad name is the file name in the picture's address without its extension: files/poster.png
  // gives poster.
  EXPECT_NE(server.AnalyticsBodies().at(0).find("\"placement_id\":3,\"ad_name\":\"poster\""),
            std::string::npos);

  Tap("AdButtonImage");
  // The whole list is compared, so a second opening of the same link would fail too.
  EXPECT_EQ(engine::Device::RecordedUrls(), std::vector<std::string>{STORE});
  ASSERT_TRUE(EventsAre({"View", "Click", "TimeToClick"}));
  EXPECT_TRUE(View()) << "the panel stays open after a click";

  // Back from the store: the time away is reported and the panel goes, without a close.
  world.scene.BroadcastFocus(false);
  world.scene.BroadcastFocus(true);
  ASSERT_TRUE(EventsAre({"View", "Click", "TimeToClick", "TimeOutsideAppAfterClick"}));
  // The panel leaves over some frames, not at once; 0.2 seconds give it 13.
  GameSeconds(0.2f);
  EXPECT_FALSE(View());
}

TEST_F(InterstitialHouseAdTest, APartSetOnTheServerLeavesTheBuiltInFrames) {
  ServeFrames();
  // Only the header fails and the other parts are served, which shows that one missing part is
  // enough to hold back the whole set.
  server.SetFrame(Name(Type::interstitial_portrait_image_header) + ".png", {404, "gone"});
  server.QueueSprites({200, SpritesList()});
  Start();
  // Ready once at least six frame requests have reached the server and the single request still
  // alive is in its waiting state.
  ASSERT_TRUE(Pump([&] {
    auto live = Sprites::instance()->LiveBytesRequests();
    return server.AllFrameRequests() >= 6 && live.size() == 1 && live.front()->IsWaiting();
  }));
  ASSERT_TRUE(ShowAd(Answer(server.Url() + "files/poster.png"), picture));
  GameSeconds(1.2f);
  EXPECT_EQ(SpriteName("Header"), "interstitial_portrait_image_header");
  EXPECT_EQ(SpriteName("CloseButtonImage"), "interstitial_portrait_image_close_button");
  EXPECT_EQ(SpriteName("AdButtonImage"), "interstitial_portrait_image_ad_button");
  // The parts that did arrive must not be saved either, or the folder would hold half a set.
  EXPECT_FALSE(AnyFrameOnDisk());
  EXPECT_TRUE(EventsAre({"View"}));
}

// One way of pressing the button and its outcome. The name becomes the suffix of the generated
// test, so it must be unique and made of letters, digits or underscores.
struct Press {
  const char* name;
  bool slideOff;
  const char* clickUrl;  // as the server sends it
  bool opens;
};

// The fixture already derives from a test class, so only the parameter interface is mixed in.
class InterstitialPressTest : public InterstitialHouseAdTest, public ::testing::WithParamInterface<Press> {};

TEST_P(InterstitialPressTest, TheButtonClicksOnlyOnAReleaseOverItWithALink) {
  const Press& c = GetParam();
  Start();
  ASSERT_TRUE(ShowAd(Answer(server.Url() + "files/poster.png", c.clickUrl), picture));
  GameSeconds(1.2f);
  ASSERT_TRUE(EventsAre({"View"}));
  engine::GameObject* button = Part("AdButtonImage");
  const engine::Vec2 at = CentreOf("AdButtonImage");
  engine::Input::QueuePointerDown(at);
  Frames(1);
  EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, InterstitialHouseAd::PRESSED_SCALE);
  // Moves the release 700 units away in y, far enough to be off the button.
  const engine::Vec2 release = c.slideOff ? engine::Vec2{at.x, at.y - 700.0f} : at;
  // The move gets a frame of its own before the release, so that leaving the button is seen by
  // itself and its scale can be checked while the pointer is still down.
  if (c.slideOff) {
    engine::Input::QueuePointerMove(release);
    Frames(1);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f) << "leaving the button lets it go";
  }
  engine::Input::QueuePointerUp(release);
  Frames(1);
  EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);
  GameSeconds(0.3f);
  EXPECT_EQ(engine::Device::RecordedUrls().size(), c.opens ? 1u : 0u);
  EXPECT_TRUE(EventsAre(c.opens ? std::vector<std::string>{"View", "Click", "TimeToClick"}
                                : std::vector<std::string>{"View"}));
}

// The second case has a good link but a wrong release, the third a good release but no usable
// link. Each condition is thus shown to stop the click by itself.
INSTANTIATE_TEST_SUITE_P(Presses, InterstitialPressTest,
                         ::testing::Values(Press{"ReleasedOver", false, STORE, true},
                                           Press{"SlidOff", true, STORE, false},
                                           // A link that is no web link is stored as none.
                                           Press{"NoWebLink", false, "javascript:alert(1)", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialHouseAdTest, CloseReportsTheTimeShownAndRemovesThePanel) {
  Start();
  ASSERT_TRUE(ShowAd(Answer(server.Url() + "files/poster.png"), picture));
  GameSeconds(1.2f);
  Tap("CloseButtonImage");
  // The second tap lands while the panel is still leaving. It must add nothing: another Close
  // would make the sorted lists differ.
  Tap("CloseButtonImage");
  ASSERT_TRUE(EventsAre({"View", "Close", "TimeToClose"}));
  EXPECT_EQ(std::stof(ValueOf("Close")), 1.0f);
  EXPECT_GT(std::stof(ValueOf("TimeToClose")), 0.0f);
  GameSeconds(0.2f);
  EXPECT_FALSE(View());
  EXPECT_TRUE(engine::Device::RecordedUrls().empty());
}

TEST_F(InterstitialHouseAdTest, APictureTallerThanThePanelIsShrunkToItsHeight) {
  Start();
  // 1920 / 2400 = 0.8 is the scale expected below. The width of 40 is far too small to matter, so
  // the height alone decides.
  ASSERT_TRUE(ShowAd(Answer(server.Url() + "files/tall.png"), MakePng(40, 2400, 0x2DA05AFF)));
  GameSeconds(1.2f);
  const float panel = View()->Object().GetComponent<engine::RectTransform>()->Size().y;
  // The 0.8 holds only for this panel height, so the test stops here if the height is different.
  ASSERT_EQ(panel, 1920.0f);
  EXPECT_FLOAT_EQ(Part("AdImage")->GetTransform().LocalScale().y, 0.8f);
  EXPECT_FLOAT_EQ(View()->CalculateScale(), 0.8f);
}

TEST_F(InterstitialHouseAdTest, APictureSpoiledOnDiskShowsNothingAndCountsNoView) {
  Start();
  // ShowAd is not used because the stored file has to be spoiled between the two asks.
  server.QueueAd({200, Answer(server.Url() + "files/poster.png")});
  server.QueueFile({200, picture});
  EXPECT_FALSE(HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START));
  ASSERT_TRUE(Pump([&] { return HouseAdsHttpManager::instance()->LiveRequests().empty(); }));
  engine::test::WriteText(folder.path / "45" / "en" / "3" / "tmp" / "sprite.png", "PNG? no");

  // The ask still answers true, so true does not prove that a panel is open; only View() does.
  EXPECT_TRUE(HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START));
  GameSeconds(1.0f);
  EXPECT_FALSE(View());
  // The condition is never met, so this simply waits 300 ms for a record that should not come. The
  // result is of no interest.
  Pump([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_TRUE(server.AnalyticsBodies().empty());
}

TEST_F(InterstitialHouseAdTest, ABannerAtTheStartPlacementAnswersTrueAndShowsNothing) {
  Start();
  // True here means that an advertisement was stored, even though its type has no panel at this
  // placement.
  EXPECT_TRUE(ShowAd(Answer(server.Url() + "files/banner.png", STORE, 1), picture));
  GameSeconds(1.0f);
  EXPECT_FALSE(View());
  EXPECT_TRUE(server.AnalyticsBodies().empty());
}

// The interstitial with its built-in frames, drawn at the phone's size and at full size for a look.
TEST_F(InterstitialHouseAdTest, DrawnForALook) {
  Start();
  const fs::path out = fs::path(TS_BINARY_DIR) / "panel-shots";
  fs::create_directories(out);
  bool first = true;
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    engine::UiScreen::SetSizeOverride(width, height);
    // Views that draw into textures make them when they are created, so the renderer comes first.
    ASSERT_TRUE(engine::Graphics::Init(true, width, height, "house ad"));
    // Only the first round downloads. The second finds the picture already stored, so a single ask
    // shows it.
    if (first) {
      ASSERT_TRUE(ShowAd(Answer(server.Url() + "files/poster.png"), Poster(900, 1500)));
    } else {
      ASSERT_TRUE(HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START));
    }
    first = false;
    GameSeconds(1.5f);
    EXPECT_EQ(Part("HeaderText")->GetComponent<engine::Text>()->GetText(), "You may also like");
    engine::Graphics::RenderFrame(world.scene);
    const fs::path file = out / ("InterstitialHouseAd-" + std::to_string(width) + ".png");
    ASSERT_TRUE(engine::Graphics::SavePng(file.string()));
    EXPECT_GT(fs::file_size(file), 5000u);
    // The panel goes while the renderer it drew with still exists, and before the next round looks
    // for its own panel.
    world.scene.DestroyNow(&View()->Object());
    engine::Graphics::Shutdown();
  }
}

}  // namespace
