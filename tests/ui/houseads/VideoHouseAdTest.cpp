/*
 * Plays video ads through the placement call and checks the countdown, the closing, the links and
 * the canvas scaling. The fixture makes a short clip with the ffmpeg tool, and the tests that need
 * it to play are skipped when that fails. Replies are queued before the first ask, which only
 * fetches; a later ask shows what is stored. Game time moves only by the frames a test steps,
 * while downloads and analytics are waited for with Pump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "services/houseads/HouseAdsRegistration.h"
#include "services/houseads/HouseAdsTestSupport.h"
#include "services/houseads/VideoPlayer.h"
#include "services/houseads/VideoTestSupport.h"
#include "tests/ui/houseads/HouseAdsScreenFixture.h"
#include "ui/UiRegistration.h"
#include "ui/houseads/HouseAdsPlacement.h"
#include "ui/houseads/InterstitialVideoAd.h"
#include "ui/houseads/WindowedVideoAd.h"

namespace {

using namespace QuorvelAdsManager;
namespace fs = std::filesystem;

constexpr const char* STORE = "https://store.example/other-game";

// The type chooses the view: 4 is checked to give the full-screen one and 6 the windowed one. The
// text is joined without escaping, so the arguments must hold no quote or backslash.
std::string Answer(const std::string& url, int adType, const std::string& clickUrl = STORE) {
  return "{\"adId\":31,\"adType\":" + std::to_string(adType) + ",\"url\":\"" + url + "\",\"clickUrl\":\"" +
         clickUrl + "\",\"buttonText\":\"Install\",\"buttonColor\":\"#2DA05A\"}";
}

// The video advertisements through the placement call, with a clip made by the ffmpeg tool.
class VideoHouseAdTest : public houseadstest::HouseAdsFixture {
 public:
  VideoHouseAdTest() : previousRoot(houseadstest::UseShippedScreens()) {
    const fs::path clip = folder.path / "made" / "clip.mp4";
    fs::create_directories(clip.parent_path());
    // The clip lasts 3 seconds, shorter than the count of 5 before closing, so it has to loop
    // while a test waits.
    made = houseadstest::MakeVideo(clip, "testsrc=size=320x180:rate=10:duration=3");
    // Without the tool the bytes stay empty and made stays false, which the tests use to skip
    // themselves.
    if (made) video = houseadstest::ReadBytes(clip);
  }
  ~VideoHouseAdTest() override { houseadstest::ClearScreens(world.scene, previousRoot); }

  // A first ask starts the download; once it is in, the next ask shows it.
  bool ShowAd(const std::string& answer, const std::string& file) {
    server.QueueAd({200, answer});
    server.QueueFile({200, file});
    // Starts the services once, after the replies are queued. A test that calls Start itself must
    // not use this helper, since the flag would not know about it.
    if (!started) Start();
    started = true;
    EXPECT_FALSE(HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START));
    EXPECT_TRUE(Pump([&] { return HouseAdsHttpManager::instance()->LiveRequests().empty(); }));
    return HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START);
  }
  // Looks for the shared base type, so it finds a full-screen and a windowed view alike.
  VideoHouseAd* View() const { return world.scene.FindObjectOfType<VideoHouseAd>(); }
  engine::GameObject* Part(const char* name) const {
    return View() ? View()->Object().FindDeepChild(name) : nullptr;
  }
  std::string Seconds() const { return Part("SecondsLeftText")->GetComponent<engine::Text>()->GetText(); }
  std::vector<std::string> Events() {
    std::vector<std::string> events = houseadstest::EventNames(server.AnalyticsBodies());
    std::sort(events.begin(), events.end());
    return events;
  }
  bool EventsAre(std::vector<std::string> expected) {
    const bool arrived = Pump([&] { return Events().size() >= expected.size(); }, std::chrono::seconds(3));
    // Waits a little longer once enough records are in, so that a surplus one has time to arrive
    // and fail the comparison.
    Pump([] { return false; }, std::chrono::milliseconds(50));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Events(), expected);
    return arrived && Events() == expected;
  }

  fs::path previousRoot;
  bool made = false;
  bool started = false;
  std::string video;
};

TEST_F(VideoHouseAdTest, AFullScreenVideoPlaysAndMayBeClosedOnlyAfterItsCount) {
  if (!made) GTEST_SKIP() << "the ffmpeg tool is not installed (tools/deps.sh installs it)";
  ASSERT_TRUE(ShowAd(Answer(server.Url() + "files/trailer.mp4", 4), video));
  ASSERT_TRUE(dynamic_cast<InterstitialVideoAd*>(View()));
  EXPECT_EQ(Part("AdButtonText")->GetComponent<engine::Text>()->GetText(), "Install");
  auto* player = Part("VideoSurface")->GetComponent<VideoPlayer>();
  ASSERT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->Url(), View()->path + "video.mp4");
  auto* close = Part("CloseButton")->GetComponent<engine::Button>();

  std::vector<std::string> shown;
  for (int second = 0; second < 5; ++second) {
    // A frame of zero length refreshes the text without moving the clock. The ten frames of 0.1 s
    // below then pass one second, so the loop reads 5 at 0 s, 4 at 1 s and 1 at 4 s.
    world.Frames(1, 0.0f);
    shown.push_back(Seconds());
    EXPECT_FALSE(close->interactable) << "second " << second;
    EXPECT_FALSE(Part("CloseButtonImage")->ActiveSelf());
    world.Frames(10, 0.1f);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  // Five seconds have passed by now; this frame lets the count end and the button wake up without
  // adding time.
  world.Frames(1, 0.0f);
  EXPECT_TRUE(close->interactable);
  EXPECT_TRUE(Part("CloseButtonImage")->ActiveSelf());
  EXPECT_FALSE(Part("SecondsLeftText")->ActiveSelf());
  // 5 s into a looping clip of 3 s is 5 - 3 = 2 s; the tolerance allows for frame steps.
  EXPECT_NEAR(player->Position(), 2.0, 0.25) << "the clip loops: 5 s into a 3 s clip";

  close->onClick.Raise();
  world.Frames(2);
  EXPECT_FALSE(View());
  EXPECT_TRUE(EventsAre({"View", "Close", "TimeToClose"}));
}

TEST_F(VideoHouseAdTest, TheCallToActionOpensItsLinkOrWithoutOneJustCloses) {
  if (!made) GTEST_SKIP() << "the ffmpeg tool is not installed (tools/deps.sh installs it)";
  struct Case {
    int adType;
    std::string clickUrl;
    std::vector<std::string> events;
  };
  // Types 4 and 7 carry a web link and report the click. Types 5 and 6 carry none, so their only
  // record is the view.
  const Case cases[] = {{4, STORE, {"View", "Click", "TimeToClick"}},
                        {7, STORE, {"View", "Click", "TimeToClick"}},
                        {5, "javascript:alert(1)", {"View"}},
                        {6, "javascript:alert(1)", {"View"}}};
  // Each ask shows what the one before it fetched, so the answers wait in the server's queue in order.
  for (const Case& c : cases)
    server.QueueAd({200, Answer(server.Url() + "files/trailer.mp4", c.adType, c.clickUrl)});
  // One file reply is queued for all four answers, as they name the same clip.
  server.QueueFile({200, video});
  Start();
  // Fetches the first case only. From then on each round shows its own case and fetches the next,
  // so the order of the queue must match the order of the loop.
  EXPECT_FALSE(HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START));
  for (const Case& c : cases) {
    ASSERT_TRUE(Pump([&] { return HouseAdsHttpManager::instance()->LiveRequests().empty(); }));
    // Cleared each round so that the events compared belong to this case alone. The opened links
    // are not cleared, hence the count taken before the click.
    server.ClearAnalytics();
    ASSERT_TRUE(HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START)) << c.adType;
    EXPECT_EQ(static_cast<int>(View()->adType), c.adType);
    ASSERT_TRUE(View());
    const std::size_t openedBefore = engine::Device::RecordedUrls().size();
    world.Frames(6, 0.1f);
    Part("AdButtonImage")->GetComponent<engine::Button>()->onClick.Raise();
    world.Frames(2);
    // The video view closes after its button is pressed with or without a link, unlike the picture
    // panel, which waits for the return from the store.
    EXPECT_FALSE(View()) << c.adType;
    EXPECT_TRUE(EventsAre(c.events)) << c.adType;
    const std::vector<std::string> opened = engine::Device::RecordedUrls();
    EXPECT_EQ(opened.size() - openedBefore, c.clickUrl == STORE ? 1u : 0u) << c.adType;
  }
}

TEST_F(VideoHouseAdTest, TheCanvasMatchesHeightOnScreensWiderThanItsReference) {
  if (!made) GTEST_SKIP() << "the ffmpeg tool is not installed (tools/deps.sh installs it)";
  ASSERT_TRUE(ShowAd(Answer(server.Url() + "files/trailer.mp4", 6), video));
  ASSERT_TRUE(dynamic_cast<WindowedVideoAd*>(View()));
  struct Case {
    int width, height;
    float match;
  };
  // Width divided by height is 0.75, 0.5625 and about 0.46. The first two match the height and the
  // last the width, so a screen of exactly 1080 by 1920 counts with the wider ones.
  for (const Case& c : {Case{1200, 1600, 1.0f}, Case{1080, 1920, 1.0f}, Case{900, 1950, 0.0f}}) {
    engine::UiScreen::SetSizeOverride(c.width, c.height);
    // Called by hand because the view was already open when the screen size changed.
    View()->ScaleCanvas();
    EXPECT_EQ(View()->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, c.match) << c.width;
  }
}

TEST_F(VideoHouseAdTest, AVideoThatWillNotPlayCountsNoViewAndStillCloses) {
  // Needs no real clip, so this test also runs without the ffmpeg tool.
  ASSERT_TRUE(ShowAd(Answer(server.Url() + "files/trailer.mp4", 5), "not a video at all"));
  ASSERT_TRUE(View());
  EXPECT_FALSE(Part("VideoSurface")->GetComponent<VideoPlayer>()->IsPlaying());
  // 52 frames of 0.1 s make 5.2 s, just past the count. It must run down although nothing plays,
  // or the player would be stuck behind a dead video.
  world.Frames(52, 0.1f);
  auto* close = Part("CloseButton")->GetComponent<engine::Button>();
  ASSERT_TRUE(close->interactable);
  close->onClick.Raise();
  world.Frames(2);
  EXPECT_FALSE(View());
  EXPECT_TRUE(EventsAre({"Close", "TimeToClose"}));
}

// A frame of the full-screen video, drawn at the phone's size, for a look.
TEST_F(VideoHouseAdTest, DrawnForALook) {
  if (!made) GTEST_SKIP() << "the ffmpeg tool is not installed (tools/deps.sh installs it)";
  const fs::path out = fs::path(TS_BINARY_DIR) / "panel-shots";
  fs::create_directories(out);
  // Type 5 first and type 6 second, in step with the names in the loop below, which label the
  // saved files.
  server.QueueAd({200, Answer(server.Url() + "files/trailer.mp4", 5)});
  server.QueueAd({200, Answer(server.Url() + "files/trailer.mp4", 6)});
  server.QueueFile({200, video});
  Start();
  EXPECT_FALSE(HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START));
  for (const char* name : {"InterstitialVideoAd", "WindowedVideoAd"}) {
    ASSERT_TRUE(Pump([&] { return HouseAdsHttpManager::instance()->LiveRequests().empty(); }));
    engine::UiScreen::SetSizeOverride(540, 960);
    // Views that draw into textures make them when they are created, so the renderer comes first.
    ASSERT_TRUE(engine::Graphics::Init(true, 540, 960, "house ad video"));
    ASSERT_TRUE(HouseAdsPlacement::CreateAdAtPlacement(Placement::FULL_SCREEN_START));
    world.Frames(15, 0.1f);
    engine::Graphics::RenderFrame(world.scene);
    const fs::path file = out / (std::string(name) + "-540.png");
    ASSERT_TRUE(engine::Graphics::SavePng(file.string()));
    EXPECT_GT(fs::file_size(file), 5000u);
    // Removed before the renderer shuts down, and so that View() finds the next view in the next
    // round.
    world.scene.DestroyNow(&View()->Object());
    engine::Graphics::Shutdown();
  }
}

}  // namespace
