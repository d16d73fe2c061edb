/*
 * Plays whole cycles of the ad client against the local server and checks what reaches the server,
 * the disk and the caller. An ask returns the advertisement fetched earlier, if there is one, and
 * sets off the next fetch: a JSON answer names an image, which waits in tmp until a later ask
 * moves it to uncompressed. Pump waits until a condition holds, while Seconds lets the retry waits
 * run out. The parameterized part puts one advertisement in use and then has the server answer
 * badly, to see that the cache stays whole.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/ui/UiSprite.h"
#include "services/ServicesTestSupport.h"
#include "services/houseads/HouseAdServer.h"
#include "services/houseads/HouseAdsManager.h"
#include "services/houseads/HouseAdsTestSupport.h"

namespace {

using namespace QuorvelAdsManager;
using houseadstest::MakePng;
using houseadstest::Reply;
namespace fs = std::filesystem;

std::string Answer(int adId, const std::string& url,
                   const std::string& clickUrl = "https://store.example/game", int adType = 2,
                   const std::string& color = "#FF8000") {
  // Joined without escaping, so the arguments land in the JSON as they stand. A test can use this
  // to pass a JSON escape, such as a line break, inside the link.
  return "{\"adId\":" + std::to_string(adId) + ",\"adType\":" + std::to_string(adType) + ",\"url\":\"" + url +
         "\",\"clickUrl\":\"" + clickUrl + "\",\"buttonText\":\"Play now\",\"buttonColor\":\"" + color +
         "\"}";
}

// Every file under the data folder with its bytes, the log left out.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Log lines may be added between two snapshots, which would make equal caches compare as
    // different.
    if (!entry.is_regular_file() || entry.path().filename() == "log.txt") continue;
    // Names are relative to the root, for example 45/en/3/status.ini, so that a test can check
    // where a file lies by its prefix.
    files[fs::relative(entry.path(), root).string()] = engine::test::ReadText(entry.path());
  }
  return files;
}

// The shared house-ads fixture with the ad requests in flight and the files of the third placement.
class HouseAdsClientTest : public houseadstest::HouseAdsFixture {
 public:
  std::vector<HouseAdRequest*> Live() { return HouseAdsHttpManager::instance()->LiveRequests(); }
  // Also true before anything has been asked for, so a test asks first and then waits for this.
  bool Settled() { return Live().empty(); }
  // Looks at the first live request alone, which is enough while a test uses a single placement.
  bool Retrying() {
    auto live = Live();
    return !live.empty() && live.front()->IsWaiting();
  }
  // Application 45, language en, and 3, the number the client sends for FULL_SCREEN_START.
  fs::path Placement3() const { return folder.path / "45" / "en" / "3"; }

  // The two images differ in size and colour, so their bytes show which download lies in which
  // folder.
  std::string imageA = MakePng(40, 60, 0x3A86FFFF);
  std::string imageB = MakePng(30, 30, 0xD1495BFF);
};

TEST_F(HouseAdsClientTest, EachAskShowsTheAdvertisementFetchedAfterThePreviousAsk) {
  // Answers and files wait in separate queues but are used in step: the first ask takes answer 7
  // and image A, the second takes 8 and image B.
  server.QueueAd({200, Answer(7, server.Url() + "files/banners/summer_sale.png")});
  server.QueueAd({200, Answer(8, server.Url() + "files/next.png")});
  server.QueueFile({200, imageA});
  server.QueueFile({200, imageB});
  HouseAdsManager* manager = Start();

  // Nothing has been fetched at this point, so the first ask comes back empty and merely starts
  // the download.
  EXPECT_FALSE(manager->AskForPlacementAd(Placement::FULL_SCREEN_START));
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  EXPECT_EQ(server.GetAdBodies().at(0),
            R"({"applicationId":45,"language":"en","platform":1,"placement":3,"views":0})");
  EXPECT_EQ(server.ContentTypes().at(0), "application/json");
  // The counter is saved as 1 as soon as the first advertisement has arrived, and the second
  // request sends that number as its views.
  EXPECT_EQ(
      engine::test::ReadText(folder.path / "HouseAdsShowIdManagerData.dat"),
      R"({"appIds":[{"appId":45,"languages":[{"language":"en","placements":[{"placementId":3,"showId":1}]}]}]})");

  auto shown = manager->AskForPlacementAd(Placement::FULL_SCREEN_START);
  ASSERT_TRUE(shown);
  // The path is the folder with a closing slash, not the image inside it.
  EXPECT_EQ(shown->path, "file://" + (Placement3() / "uncompressed").string() + "/");
  EXPECT_EQ(shown->adType, AdType::InterstitialPortrait);
  EXPECT_EQ(shown->adURL, "https://store.example/game");
  EXPECT_EQ(shown->adButtonText, "Play now");
  // Taken from the image address: the last part of files/banners/summer_sale.png without its
  // extension.
  EXPECT_EQ(shown->adName, "summer_sale");
  // In #FF8000, FF is 255 / 255, 80 is 128 / 255 and 00 is zero; the alpha, which the text does
  // not give, becomes 1.
  EXPECT_EQ(shown->adButtonColor, (engine::Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(engine::test::ReadText(Placement3() / "uncompressed" / "sprite.png"), imageA);
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  EXPECT_EQ(server.GetAdBodies().at(1),
            R"({"applicationId":45,"language":"en","platform":1,"placement":3,"views":1})");
  // The next download waits beside the one in use.
  EXPECT_EQ(engine::test::ReadText(Placement3() / "uncompressed" / "sprite.png"), imageA);
  // Image B stays in tmp until a third ask, so an advertisement on screen does not have its file
  // swapped underneath it.
  EXPECT_EQ(engine::test::ReadText(Placement3() / "tmp" / "sprite.png"), imageB);
  EXPECT_TRUE(log.Mentions("Initialize Quorvel House Ads appId=45 language=en version=1.2"));
}

TEST_F(HouseAdsClientTest, AFailedAnswerIsRetriedAfterTwoThenSevenSeconds) {
  // Two kinds of failure are tried: an error status, and a 200 whose body is not JSON. Both lead
  // to the same waits.
  server.QueueAd({500, ""});
  server.QueueAd({200, "not json"});
  server.QueueAd({200, Answer(7, server.Url() + "files/a.png")});
  server.QueueFile({200, imageA});
  Start()->AskForPlacementAd(Placement::FULL_SCREEN_START);

  const int expectedWaits[] = {2, 7};
  for (std::size_t attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(Pump([&] { return Retrying(); }));
    // Stops 0.2 s short of the wait, and the 0.3 s further down go 0.1 s past it: 1.8 then 2.1 s
    // for the first retry, 6.8 then 7.1 s for the second.
    Seconds(static_cast<float>(expectedWaits[attempt]) - 0.2f);
    // A frame without length gives a request that was sent too early a chance to show, without
    // moving the clock.
    world.Frames(1, 0.0f);
    EXPECT_EQ(server.GetAdBodies().size(), attempt + 1) << "sent again too early";
    Seconds(0.3f);
    ASSERT_TRUE(Pump([&] { return server.GetAdBodies().size() == attempt + 2; })) << "no retry";
  }
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  EXPECT_TRUE(fs::exists(Placement3() / "tmp" / "sprite.png"));
  // Two asks while failing share one request.
  EXPECT_EQ(server.GetAdBodies().size(), 3u);
}

TEST_F(HouseAdsClientTest, AskingAgainWhileFailingResetsTheWaitOfTheSameRequest) {
  // The only reply in the queue repeats, so every attempt in this test fails.
  server.QueueAd({500, ""});
  HouseAdsManager* manager = Start();
  manager->AskForPlacementAd(Placement::FULL_SCREEN_START);
  ASSERT_TRUE(Pump([&] { return Retrying(); }));
  // Longer than the first wait of 2 s, so a second attempt goes out, fails too and raises the wait
  // by 5 to 7.
  Seconds(2.5f);
  ASSERT_TRUE(Pump([&] { return Retrying() && server.GetAdBodies().size() == 2; }));
  ASSERT_EQ(Live().front()->currentWaitTimeForNextTry, 7);

  manager->AskForPlacementAd(Placement::FULL_SCREEN_START);
  EXPECT_EQ(Live().size(), 1u);
  // No Seconds call comes before this: the third request has to come from the reset, not from 7 s
  // running out.
  ASSERT_TRUE(Pump([&] { return server.GetAdBodies().size() == 3; }))
      << "a reset while waiting sends at once";
  ASSERT_TRUE(Pump([&] { return Retrying(); }));
  // The next failure starts again from 2; had the count gone on, it would be 12.
  EXPECT_EQ(Live().front()->currentWaitTimeForNextTry, 2);
}

TEST_F(HouseAdsClientTest, CountersAndTheCacheSurviveARestart) {
  server.QueueAd({200, Answer(7, server.Url() + "files/a.png")});
  server.QueueFile({200, imageA});
  Start()->AskForPlacementAd(Placement::FULL_SCREEN_START);
  ASSERT_TRUE(Pump([&] { return Settled(); }));

  // The client's objects go; a new client starts from what is on disk.
  world.scene.DestroyNow(&HouseAdsManager::instance()->Object());
  world.scene.DestroyNow(&HouseAdsHttpManager::instance()->Object());
  world.Frames(1, 0.0f);
  // This client has downloaded nothing itself, so what it shows can only be what the first one
  // left on disk.
  auto shown = Start()->AskForPlacementAd(Placement::FULL_SCREEN_START);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->adName, "a");
  ASSERT_TRUE(Pump([&] { return server.GetAdBodies().size() == 2; }));
  // A client that had lost the counter file would send 0 here once more.
  EXPECT_NE(server.GetAdBodies().back().find("\"views\":1"), std::string::npos);
}

TEST_F(HouseAdsClientTest, AnAnswerWithoutAdvertisementDeletesThePlacementAndCounts) {
  server.QueueAd({200, Answer(7, server.Url() + "files/a.png")});
  // An adId of -1 is a proper answer that means there is no advertisement. It is not retried,
  // unlike the adId of 0 among the cases further down.
  server.QueueAd({200, R"({"adId":-1})"});
  server.QueueFile({200, imageA});
  HouseAdsManager* manager = Start();
  manager->AskForPlacementAd(Placement::FULL_SCREEN_START);
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  // Puts the first advertisement in use, so the deletion has to remove even the one handed out
  // last.
  ASSERT_TRUE(manager->AskForPlacementAd(Placement::FULL_SCREEN_START));
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  EXPECT_FALSE(fs::exists(Placement3()));
  // Both answers count, the one with an advertisement and the one without.
  EXPECT_EQ(manager->GetShowIdForPlacementId(3), 2u);
  EXPECT_EQ(server.FileRequests(), 1);
}

// One way for the server to go wrong, as a pair of replies: the JSON answer and the image file
// fetched because of it.
struct Misbehaviour {
  const char* name;
  Reply answer;  // "BASE" in its body stands for the server's file address
  Reply file;
  // False: nothing on disk may change and the request must wait for a retry. True: the
  // advertisement is taken, but its unusual parts must do no harm in the cache.
  bool accepted;
};

class HouseAdsMisbehaviourTest : public HouseAdsClientTest,
                                 public ::testing::WithParamInterface<Misbehaviour> {};

// The first cycle puts an advertisement in use; the server then misbehaves on the answer after it.
TEST_P(HouseAdsMisbehaviourTest, LeavesTheShownAdvertisementWholeAndWritesNothingOutsideTheCache) {
  const Misbehaviour& c = GetParam();
  Reply answer = c.answer;
  // The port is known only while the server runs, so the address is filled in here and not in the
  // table. The loop ends because the inserted address does not itself contain BASE.
  for (std::size_t at; (at = answer.body.find("BASE")) != std::string::npos;)
    answer.body.replace(at, 4, server.Url() + "files/");
  server.QueueAd({200, Answer(7, server.Url() + "files/a.png")});
  server.QueueAd(answer);
  server.QueueFile({200, imageA});
  server.QueueFile(c.file);
  HouseAdsManager* manager = Start();
  manager->AskForPlacementAd(Placement::FULL_SCREEN_START);
  ASSERT_TRUE(Pump([&] { return Settled(); }));
  // Moves image A into use and sends the request that will receive the bad answer.
  ASSERT_TRUE(manager->AskForPlacementAd(Placement::FULL_SCREEN_START));
  // Taken after the ask, which itself moves files, and before the answer is waited for. Taken
  // earlier, it would differ from the later snapshot even when all goes well.
  const auto before = Snapshot(folder.path);
  // Either outcome ends the wait, so a wrong one shows up in the checks below and not as a
  // time-out here.
  ASSERT_TRUE(Pump([&] { return Settled() || Retrying(); }, std::chrono::seconds(20)));
  const auto after = Snapshot(folder.path);

  for (const auto& [name, bytes] : after) {
    // The prefix catches a file that climbed out of the placement's folder; the next check catches
    // one that stayed inside but kept the hostile name.
    EXPECT_TRUE(name.rfind("45/en/3/", 0) == 0 || name == "HouseAdsShowIdManagerData.dat") << name;
    EXPECT_EQ(name.find("evil"), std::string::npos) << name;
  }
  EXPECT_EQ(engine::test::ReadText(Placement3() / "uncompressed" / "sprite.png"), imageA)
      << "the ad in use changed";
  if (!c.accepted) {
    EXPECT_EQ(after, before);
    EXPECT_TRUE(Retrying());
    return;
  }
  EXPECT_TRUE(Settled());
  const std::string status = engine::test::ReadText(Placement3() / "status.ini");
  EXPECT_EQ(status.find("javascript"), std::string::npos);
  // First and last bracket at the same place means there is no second one. Written raw, a link
  // holding [a] or a line break could pass for a section or a key when the file is read back.
  EXPECT_EQ(status.find('['), status.rfind('[')) << "only the section header has a bracket";
  auto next = manager->AskForPlacementAd(Placement::FULL_SCREEN_START);
  ASSERT_TRUE(next);
  // A link that is not accepted may be left empty; the advertisement itself is still shown.
  EXPECT_TRUE(next->adURL.empty() || next->adURL.rfind("https://", 0) == 0) << next->adURL;
  EXPECT_TRUE(engine::UiSprite::Decode(engine::test::ReadText(Placement3() / "uncompressed" / "sprite.png")));
}

// Starts with the letters PNG, whereas a real PNG file has the byte 0x89 before them.
const std::string NOT_AN_IMAGE = "PNG? no";

// The last three cases are the accepted ones. In the final one, the doubled backslash reaches the
// server's JSON as an escape, so the client sees a real line break in the link once it has parsed
// it.
INSTANTIATE_TEST_SUITE_P(
    Server, HouseAdsMisbehaviourTest,
    ::testing::Values(
        Misbehaviour{"ServerError", {500, Answer(9, "BASEb.png")}, {200, ""}, false},
        Misbehaviour{"BadJson", {200, "{\"adId\":9,"}, {200, ""}, false},
        Misbehaviour{"AdIdZero", {200, Answer(0, "BASEb.png")}, {200, ""}, false},
        Misbehaviour{"EmptyLink", {200, Answer(9, "BASEb.png", "")}, {200, ""}, false},
        Misbehaviour{"TypeZero", {200, Answer(9, "BASEb.png", "https://x.example", 0)}, {200, ""}, false},
        Misbehaviour{"FileNotOnTheWeb", {200, Answer(9, "file:///etc/passwd")}, {200, ""}, false},
        Misbehaviour{"FileMissing", {200, Answer(9, "BASEb.png")}, {404, "gone"}, false},
        Misbehaviour{"EmptyFile", {200, Answer(9, "BASEb.png")}, {200, ""}, false},
        Misbehaviour{
            "CutFile", {200, Answer(9, "BASEb.png")}, {200, MakePng(30, 30, 0xFF), Reply::Kind::Cut}, false},
        Misbehaviour{"ImageThatDoesNotDecode", {200, Answer(9, "BASEb.png")}, {200, NOT_AN_IMAGE}, false},
        Misbehaviour{"HundredMegabytes", {200, Answer(9, "BASEb.png")}, {200, "", Reply::Kind::Huge}, false},
        Misbehaviour{"ClimbingName",
                     {200, Answer(9, "BASE..%2F..%2F..%2Fevil.png")},
                     {200, MakePng(30, 30, 0xFF)},
                     true},
        Misbehaviour{"LinkThatIsNoWebLink",
                     {200, Answer(9, "BASEb.png", "javascript:alert(1)")},
                     {200, MakePng(30, 30, 0xFF)},
                     true},
        Misbehaviour{"BracketsAndLineBreaks",
                     {200, Answer(9, "BASEb.png", "https://x.example/[a]\\nb=1")},
                     {200, MakePng(30, 30, 0xFF)},
                     true}),
    [](const ::testing::TestParamInfo<Misbehaviour>& info) { return std::string(info.param.name); });

}  // namespace
