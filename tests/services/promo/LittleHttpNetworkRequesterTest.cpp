/*
 * Sends requests from the LittleRequester client to a local PromoServer and checks the one answer
 * that comes back to a component in the scene. A test sets up the server, sends a request built by
 * To, and runs frames until the receiver has heard. Text posts and picture downloads share this
 * path and differ in the request type and in whether data or a sprite is filled in.
 */
#include "services/promo/LittleHttpNetworkRequester.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSprite.h"
#include "services/ServicesTestSupport.h"
#include "services/houseads/HouseAdServer.h"
#include "services/promo/PromoServer.h"

namespace {

using namespace LittleRequester;

// Keeps every answer it is handed.
class Receiver : public engine::Component, public ILittleReceiver {
 public:
  void OnMessageReceived(LittleResponse response) override {
    ++calls;
    answers.push_back(std::move(response));
  }
  std::vector<LittleResponse> answers;
  // Static so that it can still be read after the receiver has been destroyed. It counts across
  // tests, so a test that relies on it sets it to zero first.
  static inline int calls = 0;
};

class LittleRequesterTest : public servicestest::ServicesFixture {
 public:
  LittleRequesterTest() { receiver = world.scene.CreateObject("receiver")->AddComponent<Receiver>(); }

  // The receiver goes along as a Ref, not a plain pointer, so the request can outlive the
  // component.
  LittleRequest To(std::string address, std::string data = {}) {
    return {std::move(address), std::move(data), engine::Ref<ILittleReceiver>(receiver)};
  }
  // Frames until the receiver has heard once, then a few more to show it hears only once.
  bool Answered() {
    // The wait ends at the first answer; the five frames after it give a second one time to show
    // up, and the size check then fails. Callers clear the answers before sending, or an old one
    // would end the wait at once.
    const bool heard = FramesUntil([&] { return !receiver->answers.empty(); }, std::chrono::seconds(8));
    Frames(5);
    return heard && receiver->answers.size() == 1;
  }

  promotest::PromoServer server;
  Receiver* receiver = nullptr;
};

TEST_F(LittleRequesterTest, PostsItsTextAsJsonAndAnEmptyTextAsOneZeroByte) {
  server.Answer(1, 200, R"({"AdName":"x"})");
  struct Case {
    std::string data;
    std::string body;
  };
  // An empty text is sent as a body of length 1 holding a zero byte, so the expected string is
  // built with an explicit length; the literal "\0" would give an empty string.
  for (const Case& c : {Case{"", std::string(1, '\0')}, Case{R"({"a":1})", R"({"a":1})"}}) {
    receiver->answers.clear();
    LittleHttpNetworkRequester::Instance()->SendRequest(To(server.Service() + "?AdTypeRequest=1", c.data));
    ASSERT_TRUE(Answered()) << c.data;
    EXPECT_EQ(server.Bodies().back(), c.body);
    EXPECT_EQ(server.ContentTypes().back(), "application/json");
    const LittleResponse& answer = receiver->answers.front();
    EXPECT_TRUE(answer.result);
    EXPECT_EQ(answer.data, R"({"AdName":"x"})");
    EXPECT_EQ(answer.address, server.Service() + "?AdTypeRequest=1");
    EXPECT_EQ(answer.requestType, LittleRequestType::HttpRequest);
  }
}

TEST_F(LittleRequesterTest, AnErrorStatusOrNoServerAnswersFailureWithoutData) {
  server.Answer(3, 500, "server trouble");
  // An error status, a port where nothing is expected to listen and an address that is not HTTP
  // must all end in the same answer: result false and empty data.
  for (const std::string& address :
       {server.Service() + "?AdTypeRequest=3", std::string("http://127.0.0.1:1/AdsData/GetAdData.php"),
        std::string("file:///etc/passwd")}) {
    receiver->answers.clear();
    LittleHttpNetworkRequester::Instance()->SendRequest(To(address));
    ASSERT_TRUE(Answered()) << address;
    EXPECT_FALSE(receiver->answers.front().result) << address;
    EXPECT_EQ(receiver->answers.front().data, "") << address;
  }
}

TEST_F(LittleRequesterTest, AnImageArrivesAsLargeAsThePictureAndAnythingElseAsFailure) {
  server.Serve("ad.png", houseadstest::MakePng(37, 21, 0x3A86FFFF));
  server.Serve("page.png", "<html>not a picture</html>");
  struct Case {
    std::string address;
    std::optional<std::pair<int, int>> size;
  };
  // The page is served with status 200 and an image content type, so its failure has to come from
  // decoding the bytes, while the missing file fails by its 404.
  for (const Case& c : {Case{server.File("ad.png"), std::pair{37, 21}}, Case{server.File("missing.png"), {}},
                        Case{server.File("page.png"), {}}, Case{"http://127.0.0.1:1/ad.png", {}}}) {
    receiver->answers.clear();
    LittleHttpNetworkRequester::Instance()->DownloadSprite(To(c.address));
    ASSERT_TRUE(Answered()) << c.address;
    const LittleResponse& answer = receiver->answers.front();
    EXPECT_EQ(answer.address, c.address);
    EXPECT_EQ(answer.requestType, LittleRequestType::SpriteDownloadRequest);
    EXPECT_EQ(answer.result, c.size.has_value()) << c.address;
    ASSERT_EQ(answer.sprite != nullptr, c.size.has_value()) << c.address;
    if (c.size) {
      EXPECT_EQ(answer.sprite->Width(), c.size->first);
      EXPECT_EQ(answer.sprite->Height(), c.size->second);
    }
  }
}

TEST_F(LittleRequesterTest, AReceiverGoneBeforeItsAnswerHearsNothing) {
  server.Serve("ad.png", houseadstest::MakePng(8, 8, 0xFFFFFFFF));
  Receiver::calls = 0;
  LittleHttpNetworkRequester::Instance()->DownloadSprite(To(server.File("ad.png")));
  // The request is already under way when its receiver goes. From here on the receiver pointer
  // must not be used.
  world.scene.Destroy(&receiver->Object());
  Frames(1);
  // Waiting for the server to count the request proves that it really went out; without this, zero
  // calls could just mean that nothing was sent. The twenty frames then leave time for the answer
  // to come back.
  ASSERT_TRUE(FramesUntil([&] { return server.FileRequests("ad.png") == 1; }));
  Frames(20);
  EXPECT_EQ(Receiver::calls, 0);
  EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
