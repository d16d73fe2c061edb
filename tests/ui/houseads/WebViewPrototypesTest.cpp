/*
 * Exercises the web page and sample video prototypes with files from a test server. A prototype
 * gets its address, frames are stepped until a page opens or the player runs, and the tests then
 * read the saved files, the log and the page's state. The downloads take real time, so the waiting
 * loops sleep between frames as well as advancing the game clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/platform/RunConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "services/ServicesTestSupport.h"
#include "services/houseads/HouseAdsRegistration.h"
#include "services/houseads/VideoPlayer.h"
#include "services/houseads/VideoTestSupport.h"
#include "services/houseads/WebViewObject.h"
#include "services/houseads/ZipTestSupport.h"
#include "services/promo/PromoServer.h"
#include "tests/ui/houseads/HouseAdsScreenFixture.h"
#include "ui/UiRegistration.h"
#include "ui/houseads/GetVideoFromUrlAndPlay.h"
#include "ui/houseads/RenderTextureGUI.h"
#include "ui/houseads/WebView.h"
#include "ui/houseads/WebViewVideo.h"

namespace {

using namespace QuorvelAdsManager;
namespace fs = std::filesystem;

class WebViewPrototypesTest : public servicestest::ServicesFixture {
 public:
  WebViewPrototypesTest() : previousRoot(houseadstest::UseShippedScreens()) {}
  ~WebViewPrototypesTest() override { houseadstest::ClearScreens(world.scene, previousRoot); }

  template <class T>
  T* Carrying(const std::string& url) {
    T* prototype = world.scene.CreateObject("Prototype")->AddComponent<T>();
    // The component already exists when the address is set, but no frame has run yet, so the
    // address is in place for the first one.
    prototype->Url = url;
    return prototype;
  }
  // Game seconds pass in frames of 0.25 s until the page is open or the limit is reached.
  WebViewObject* OpenedPage(int frames = 40) {
    // The default limit of 40 frames is 10 game seconds and at least 0.8 s of real time. The sleep
    // is what gives the transfer time to finish. Null comes back when no page has opened by then.
    for (int i = 0; i < frames && !world.scene.FindObjectOfType<WebViewObject>(); ++i) {
      world.Frames(1, 0.25f);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return world.scene.FindObjectOfType<WebViewObject>();
  }
  // Searches for a part of a line and ignores the level, so any kind of log entry counts.
  bool Logged(const std::string& text) const {
    for (const auto& [level, line] : log.lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  fs::path previousRoot;
  promotest::PromoServer server;
};

TEST_F(WebViewPrototypesTest, APageAddressHasItsSpacesEncodedAndALocalPathBecomesAFileAddress) {
  struct Case {
    std::string url, address;
  };
  for (const Case& c :
       {Case{"https://games.example/my game/index.html", "https://games.example/my%20game/index.html"},
        Case{"http://games.example/a.html", "http://games.example/a.html"},
        Case{"/data/my game/index.html", "file:///data/my%20game/index.html"}})
    EXPECT_EQ(WebView::PageAddress(c.url), c.address);
}

TEST_F(WebViewPrototypesTest, AZippedGameIsUnpackedInsideItsFolderAndOpened) {
  const fs::path zip = folder.path / "made.zip";
  // The last two entries point outside the folder the game is unpacked into: one climbs a level,
  // the other is an absolute path. Neither may be written, while the page beside them still has to
  // open.
  ASSERT_TRUE(houseadstest::MakeZip(zip, {{"index.html", "<html>play</html>"},
                                          {"../escaped.txt", "no"},
                                          {(folder.path / "absolute.txt").string(), "no"}}));
  server.Serve("game.zip", engine::test::ReadText(zip));
  Carrying<WebView>(server.File("game.zip"));
  WebViewObject* page = OpenedPage();
  ASSERT_TRUE(page);
  const std::string index = (folder.path / "game" / "index.html").string();
  EXPECT_EQ(page->LoadedUrl(), "file://" + index);
  EXPECT_TRUE(page->Visible());
  EXPECT_EQ(page->MarginTop(), 100);
  // The bottom margin is a quarter of the screen height, 1920 / 4 = 480, whereas the top one is a
  // fixed 100.
  EXPECT_EQ(page->MarginBottom(), 1920 / 4);
  EXPECT_TRUE(Logged("file://" + index));
  EXPECT_EQ(engine::test::ReadText(index), "<html>play</html>");
  EXPECT_FALSE(fs::exists(folder.path / "escaped.txt"));
  EXPECT_FALSE(fs::exists(folder.path / "absolute.txt"));
}

TEST_F(WebViewPrototypesTest, ADownloadedVideoGetsAPageOfItsOwn) {
  // Plain text will do for a video here, because the test checks only that the bytes are saved and
  // named in the page.
  server.Serve("clip.mp4", "pretend video bytes");
  Carrying<WebViewVideo>(server.File("clip.mp4"));
  WebViewObject* page = OpenedPage();
  ASSERT_TRUE(page);
  const fs::path video = folder.path / "video";
  EXPECT_EQ(page->LoadedUrl(), "file://" + (video / "index.html").string());
  EXPECT_EQ(engine::test::ReadText(video / "video.mp4"), "pretend video bytes");
  const std::string html = engine::test::ReadText(video / "index.html");
  EXPECT_NE(html.find("width=\"400\" height=\"600\""), std::string::npos) << html;
  // The source is a bare file name, so the page finds the video only while both lie in the same
  // folder.
  EXPECT_NE(html.find("src=\"video.mp4\""), std::string::npos) << html;
  // No placeholder may be left, which shows that the template was filled in completely.
  for (const char* placeholder : {"{width}", "{height}", "{video}"})
    EXPECT_EQ(html.find(placeholder), std::string::npos) << placeholder;
  EXPECT_TRUE(Logged("html5_video.txt"));
}

// A failed download is neither written, unpacked nor shown.
TEST_F(WebViewPrototypesTest, AFailedDownloadOpensNothing) {
  Carrying<WebView>(server.File("gone.zip"));
  Carrying<WebViewVideo>(server.File("gone.mp4"));
  // No page can end the wait early, so all 12 frames pass: 3 game seconds and at least 240 ms of
  // real time for both downloads to fail.
  EXPECT_FALSE(OpenedPage(12));
  EXPECT_FALSE(fs::exists(folder.path / "game" / "game.zip"));
  EXPECT_FALSE(fs::exists(folder.path / "video" / "video.mp4"));
}

TEST_F(WebViewPrototypesTest, TheSampleVideoPlaysOnceItIsSaved) {
  const fs::path clip = folder.path / "made.mp4";
  if (!houseadstest::MakeVideo(clip, "testsrc=size=160x90:rate=10:duration=2"))
    GTEST_SKIP() << "the ffmpeg tool is not installed (tools/deps.sh installs it)";
  server.Serve("sample.mp4", houseadstest::ReadBytes(clip));
  // Set before the component that plays the sample is added, so that it can find the address.
  engine::RunConfig::Set(GetVideoFromUrlAndPlay::SAMPLE_URL_KEY, server.File("sample.mp4"));
  engine::GameObject* element = world.scene.CreateObject("Sample");
  element->AddComponent<engine::RectTransform>()->SetSize({160.0f, 90.0f});
  element->AddComponent<engine::RawImage>();
  element->AddComponent<RenderTextureGUI>();
  auto* player = element->AddComponent<VideoPlayer>();
  // Added last, when the image, the texture view and the player it works with are already on the
  // object.
  element->AddComponent<GetVideoFromUrlAndPlay>();
  // Waits for up to 60 frames, which is 15 game seconds and at least 1.2 s of real time, for the
  // download, the save and the start of playback.
  for (int i = 0; i < 60 && !player->IsPlaying(); ++i) {
    world.Frames(1, 0.25f);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->Url(), (folder.path / "video.mp4").string());
  // Comparing every byte shows that the clip was saved whole, which a player that has merely
  // started would not prove.
  EXPECT_EQ(houseadstest::ReadBytes(folder.path / "video.mp4"), houseadstest::ReadBytes(clip));
}

}  // namespace
