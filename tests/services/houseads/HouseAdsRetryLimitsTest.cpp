/*
 * Covers two things that must hold over a long run: how a failing download spaces its attempts,
 * and how the show counters last from one run to the next. The first part builds a sprite list
 * request by hand, with its own time-out and first wait, and lets the local server be slow or
 * fail. The second prepares a counter file, reads and changes it through one
 * HouseAdsShowIdManager, and confirms the result with a fresh one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "services/houseads/HouseAdsShowIdManager.h"
#include "services/houseads/HouseAdsTestSupport.h"

namespace {

using namespace QuorvelAdsManager;
using houseadstest::Reply;
namespace fs = std::filesystem;

using ListRequest = GenericDownloaderJsonWithTypeHouseAdsCachingSpritesManager;

class HouseAdsRetryLimitsTest : public houseadstest::HouseAdsFixture {
 public:
  // A list request of its own, set up as a manager makes one, with the waits given.
  ListRequest* Request(int timeout, int minWait) {
    engine::GameObject* object = world.scene.CreateObject("ListRequest");
    auto* request = object->AddComponent<ListRequest>();
    // Both limits are set before SetRequestDataAndSend, which starts the first attempt.
    request->timeoutRequest = timeout;
    request->minWaitTimeForNextTry = minWait;
    BasicRequestDTO input;
    input.applicationId = 45;
    input.language = "en";
    input.platform = PlatformType::Android;
    // The request reports through received, which the test can listen to beforehand, and the
    // validator is the manager's own, so a list is judged here as it is in the game.
    request->SetRequestDataAndSend(server.Url() + "GetStaticSprites.php", 0, input, received, nullptr,
                                   &HouseAdsCachingSpritesManager::ValidateOutputDTOJsonObject);
    return request;
  }
  // The Ref turns false once the request is gone, so a finished request counts as not waiting and
  // is not read.
  bool Waiting(const engine::Ref<ListRequest>& request) { return request && request->IsWaiting(); }

  std::shared_ptr<ListRequest::ReceiveGenericDownloaderEvent> received =
      std::make_shared<ListRequest::ReceiveGenericDownloaderEvent>();
};

TEST_F(HouseAdsRetryLimitsTest, AServerSlowerThanTheTimeOutCountsAsAFailureAndIsAskedAgain) {
  // Three seconds of delay against a time-out of one. The second reply comes without delay.
  server.QueueSprites({200, SpritesList(), Reply::Kind::Normal, std::chrono::milliseconds(3000)});
  server.QueueSprites({200, SpritesList()});
  int receipts = 0;
  // Added before the request is made, so no delivery can be missed.
  received->Add(Observable::Callback<BasicRequestDTO, HouseAdsCachingSpritesManagerResponseDTO>::Of(
      &world.scene, 1,
      [&receipts](BasicRequestDTO, HouseAdsCachingSpritesManagerResponseDTO) { ++receipts; }));
  const engine::Ref<ListRequest> request(Request(1, 2));

  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(Pump([&] { return Waiting(request); }, std::chrono::seconds(5)));
  // 2.5 s lies between the time-out at 1 s and the late answer at 3 s, so a wait that has begun by
  // then cannot come from the answer itself. Real time is measured, as the server's delay is real.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2500))
      << "the attempt outlived its time-out";
  EXPECT_EQ(receipts, 0);
  Seconds(2.1f);
  // After a success the request removes itself, which is how the test sees that it is done.
  ASSERT_TRUE(Pump([&] { return !request; })) << "the second, quick answer was not taken";
  // Just one delivery: the late first answer is not handed on besides the second.
  EXPECT_EQ(receipts, 1);
  EXPECT_EQ(server.SpritesBodies().size(), 2u);
}

TEST_F(HouseAdsRetryLimitsTest, TheWaitStopsGrowingAtAnHour) {
  server.QueueSprites({500, ""});
  // The first wait starts close to the cap, so a single step is enough to reach it.
  const engine::Ref<ListRequest> request(Request(10, 3596));
  ASSERT_TRUE(Pump([&] { return Waiting(request); }));
  Seconds(3596.2f);
  ASSERT_TRUE(Pump([&] { return server.SpritesBodies().size() == 2 && Waiting(request); }));
  // The step of 5 would give 3601, which is held at 3600.
  EXPECT_EQ(request->currentWaitTimeForNextTry, 3600) << "3596 + 5 is past the cap";

  // 0.3 s short of the hour; the 0.5 s that follow carry it 0.2 s past.
  Seconds(3599.7f);
  world.Frames(1, 0.0f);
  EXPECT_EQ(server.SpritesBodies().size(), 2u) << "sent again before the hour was up";
  Seconds(0.5f);
  ASSERT_TRUE(Pump([&] { return server.SpritesBodies().size() == 3 && Waiting(request); }));
  // A further failure leaves the wait at the cap.
  EXPECT_EQ(request->currentWaitTimeForNextTry, 3600);
}

// A counter file as found at the start, one change made to it, and what must be read and saved as
// a result.
struct CounterFile {
  const char* name;
  const char* text;          // nothing: no file
  int change;                // applied to application 45, "en", placement 3 after the first read
  std::uint64_t firstRead;   // before the change
  std::uint64_t afterwards;  // after it
  // The whole text of the file, so the order of the keys and the lack of spaces are checked along
  // with the number.
  const char* savedAfterwards;
};

class HouseAdsCounterFileTest : public houseadstest::HouseAdsFixture,
                                public ::testing::WithParamInterface<CounterFile> {};

TEST_P(HouseAdsCounterFileTest, ReadsWhatItCanAndSavesTheCountersOfThisRun) {
  const CounterFile& c = GetParam();
  const fs::path file = folder.path / "HouseAdsShowIdManagerData.dat";
  // A null text leaves the folder without a file, which is a different case from an empty file.
  if (c.text) engine::test::WriteText(file, c.text);
  HouseAdsShowIdManager counters;
  EXPECT_EQ(counters.GetShowIdForPlacement(45, "en", 3), c.firstRead);
  counters.IncreaseShowIdForPlacement(45, "en", 3, c.change);
  EXPECT_EQ(counters.GetShowIdForPlacement(45, "en", 3), c.afterwards);
  // Read without any call to save: the increase itself writes the file.
  EXPECT_EQ(engine::test::ReadText(file), c.savedAfterwards);
  // A new run reads back what this one saved.
  EXPECT_EQ(HouseAdsShowIdManager().GetShowIdForPlacement(45, "en", 3), c.afterwards);
}

constexpr const char* ONE_AT_2 =
    R"({"appIds":[{"appId":45,"languages":[{"language":"en","placements":[{"placementId":3,"showId":2}]}]}]})";
constexpr const char* ONE_AT_1 =
    R"({"appIds":[{"appId":45,"languages":[{"language":"en","placements":[{"placementId":3,"showId":1}]}]}]})";
constexpr const char* ONE_AT_0 =
    R"({"appIds":[{"appId":45,"languages":[{"language":"en","placements":[{"placementId":3,"showId":0}]}]}]})";

// Content that cannot be read as counters starts from 0, so a change of 1 saves 1. A change of -5
// on 2 stops at 0, where an unsigned counter would otherwise wrap round to a huge number, while -1
// on 2 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Files, HouseAdsCounterFileTest,
    ::testing::Values(
        CounterFile{"NoFile", nullptr, 1, 0, 1, ONE_AT_1}, CounterFile{"Empty", "", 1, 0, 1, ONE_AT_1},
        CounterFile{"SingleSpace", " ", 1, 0, 1, ONE_AT_1},
        CounterFile{"NotJson", "{\"appIds\":[", 1, 0, 1, ONE_AT_1},
        CounterFile{"AnArrayInstead", "[1,2]", 1, 0, 1, ONE_AT_1},
        CounterFile{
            "Earlier", ONE_AT_2, 1, 2, 3,
            R"({"appIds":[{"appId":45,"languages":[{"language":"en","placements":[{"placementId":3,"showId":3}]}]}]})"},
        CounterFile{"NegativeBelowZero", ONE_AT_2, -5, 2, 0, ONE_AT_0},
        CounterFile{"NegativeAboveZero", ONE_AT_2, -1, 2, 1, ONE_AT_1},
        // The later entry of an application id is the one read and changed; both stay.
        CounterFile{
            "TwoEntriesForOneId",
            R"({"appIds":[{"appId":45,"languages":[{"language":"en","placements":[{"placementId":3,"showId":9}]}]},)"
            R"({"appId":45,"languages":[{"language":"en","placements":[{"placementId":3,"showId":4}]}]}]})",
            1, 4, 5,
            R"({"appIds":[{"appId":45,"languages":[{"language":"en","placements":[{"placementId":3,"showId":9}]}]},)"
            R"({"appId":45,"languages":[{"language":"en","placements":[{"placementId":3,"showId":5}]}]}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HouseAdsRetryLimitsTest, ADamagedCounterFileIsKeptAside) {
  const fs::path file = folder.path / "HouseAdsShowIdManagerData.dat";
  engine::test::WriteText(file, "{\"appIds\":[");
  // Constructing the manager is enough to put the unreadable text aside, before any later save
  // could overwrite it.
  HouseAdsShowIdManager counters;
  EXPECT_EQ(engine::test::ReadText(folder.path / "HouseAdsShowIdManagerData.dat.corrupt"), "{\"appIds\":[");
}

}  // namespace
