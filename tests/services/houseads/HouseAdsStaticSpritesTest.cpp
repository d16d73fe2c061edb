/*
 * Follows a set of six images from the server's list to the disk and on to a view. The client asks
 * for a list of addresses, then for each image, and holds the bytes back until all six have
 * arrived before it writes any. GetCachedSprite hands out the stored file on a later frame when
 * the set on disk is whole, and otherwise the built-in image at once. The tests break this path at
 * each stage: the list, a single image, the files on disk, and the order of arrival.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/data/Resources.h"
#include "engine/ui/UiSprite.h"
#include "services/houseads/HouseAdsTestSupport.h"

namespace {

using houseadstest::MakePng;
using houseadstest::Reply;
namespace fs = std::filesystem;

class HouseAdsStaticSpritesTest : public houseadstest::HouseAdsFixture {
 public:
  // The data root is shared by the whole program. The old value is saved in the initializer list,
  // before the body changes it, and the destructor puts it back for the tests that follow.
  HouseAdsStaticSpritesTest() : previousRoot(engine::Resources::DataRoot()) {
    engine::Resources::SetDataRoot(fs::path(TS_SOURCE_DIR) / "data");
  }
  ~HouseAdsStaticSpritesTest() override { engine::Resources::SetDataRoot(previousRoot); }

  // What the manager hands a view for one image, and whether it came in the same frame.
  struct Served {
    std::shared_ptr<engine::UiSprite> sprite;
    bool atOnce = false;
  };
  // Turns the callback into a return value. The callback may run inside the call or frames later,
  // even after Pump has given up, so the result and the flag are shared pointers that it keeps
  // alive.
  Served Serve(Type type) {
    auto served = std::make_shared<Served>();
    auto called = std::make_shared<bool>(false);
    Sprites::instance()->GetCachedSprite(type, [served, called](std::shared_ptr<engine::UiSprite> sprite) {
      served->sprite = std::move(sprite);
      *called = true;
    });
    // Must be read before Pump runs any frames; afterwards the flag no longer tells the two cases
    // apart.
    served->atOnce = *called;
    EXPECT_TRUE(Pump([called] { return *called; }));
    return *served;
  }

  fs::path previousRoot;
};

TEST_F(HouseAdsStaticSpritesTest, AWholeSetIsWrittenTogetherAndServedFromDiskAfterTheBuiltInImages) {
  ServeFrames();
  server.QueueSprites({200, SpritesList()});
  // Before anything arrived: the built-in image, in the same frame.
  const Served before = Serve(Type::interstitial_portrait_image_header);
  ASSERT_TRUE(before.sprite);
  EXPECT_TRUE(before.atOnce);
  EXPECT_EQ(before.sprite->Name(), "interstitial_portrait_image_header");

  Start();
  ASSERT_TRUE(Pump([&] { return SpritesSettled(); }));
  // The list is asked for per application, language and platform, so no placement or view count is
  // sent.
  EXPECT_EQ(server.SpritesBodies().at(0), R"({"applicationId":45,"language":"en","platform":1})");
  for (Type type : Sprites::ALL_TYPES) {
    // Compared byte for byte: the image is stored as received and not encoded anew.
    EXPECT_EQ(engine::test::ReadText(FramePath(type)), frames[type]) << Name(type) << " not stored as sent";
    const Served after = Serve(type);
    ASSERT_TRUE(after.sprite) << Name(type);
    EXPECT_FALSE(after.atOnce) << "a file is read on a later frame";
    EXPECT_EQ(after.sprite->Name(), "file://" + FramePath(type).string());
    EXPECT_EQ(after.sprite->Width(), engine::UiSprite::Decode(frames[type])->Width()) << Name(type);
  }
}

struct BadSixth {
  const char* name;
  // What the server gives for the sixth image, at the first try and again at the retry.
  Reply reply;
};

class HouseAdsIncompleteSetTest : public HouseAdsStaticSpritesTest,
                                  public ::testing::WithParamInterface<BadSixth> {};

// Five images arrive, the sixth keeps failing: nothing touches the disk, a set already there stays whole
// and in use, and the sixth is asked for again.
TEST_P(HouseAdsIncompleteSetTest, NothingIsWrittenAndTheEarlierSetStaysInUse) {
  ServeFrames();
  std::map<Type, std::string> earlier;
  for (Type type : Sprites::ALL_TYPES) {
    // The earlier images are 8 by 8, so a width of 8 further down proves that the old set was
    // served.
    earlier[type] = MakePng(8, 8, 0xD64545FF);
    fs::create_directories(FramePath(type).parent_path());
    engine::test::WriteText(FramePath(type), earlier[type]);
  }
  const Type sixth = Type::interstitial_portrait_image_header;  // asked for last
  // Has to follow ServeFrames, since setting a name again replaces its answer.
  server.SetFrame(Name(sixth) + ".png", GetParam().reply);
  server.QueueSprites({200, SpritesList()});
  Start();
  ASSERT_TRUE(Pump(
      [&] { return server.FrameRequests(Name(sixth) + ".png") >= 1 && server.AllFrameRequests() >= 6; }));
  // One live request, and that one waiting, means the other five images are in and only the sixth
  // is missing.
  ASSERT_TRUE(Pump([&] {
    auto live = Sprites::instance()->LiveBytesRequests();
    return live.size() == 1 && live.front()->IsWaiting();
  }));
  for (Type type : Sprites::ALL_TYPES)
    EXPECT_EQ(engine::test::ReadText(FramePath(type)), earlier[type]) << Name(type) << " was replaced";
  // Asks for an image whose new version did arrive: it must not be used ahead of the full set.
  EXPECT_EQ(Serve(Type::interstitial_portrait_image_ad_button).sprite->Width(), 8);

  // Past the first wait of 2 s and well before a second retry would be due.
  Seconds(2.5f);
  ASSERT_TRUE(Pump([&] { return server.FrameRequests(Name(sixth) + ".png") == 2; })) << "not asked again";
  // Only the missing image is fetched again.
  EXPECT_EQ(server.AllFrameRequests(), 7);
}

// An error status, no bytes, bytes that are no image, and a transfer that breaks off all have to
// count as the same failure.
INSTANTIATE_TEST_SUITE_P(Server, HouseAdsIncompleteSetTest,
                         ::testing::Values(BadSixth{"Missing", {404, "gone"}}, BadSixth{"Empty", {200, ""}},
                                           BadSixth{"NotAnImage", {200, "GIF? no"}},
                                           BadSixth{"Cut", {200, MakePng(40, 40, 0xFF), Reply::Kind::Cut}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HouseAdsStaticSpritesTest, AListWithABlankOrForeignAddressIsRetriedBeforeAnyImageIsAskedFor) {
  ServeFrames();
  // The first list leaves one address blank and the second points at local files; only the third
  // can be used.
  server.QueueSprites({200, SpritesList(Type::interstitial_landscape_image_close_button)});
  server.QueueSprites({200, SpritesList(std::nullopt, "file:///etc/")});
  server.QueueSprites({200, SpritesList()});
  Start();
  // Requires the exact number of list requests as well, so the wait after the first failure is not
  // taken for the one after the second.
  const auto listWaiting = [&](std::size_t asked) {
    auto live = Sprites::instance()->LiveJsonRequests();
    return server.SpritesBodies().size() == asked && live.size() == 1 && live.front()->IsWaiting();
  };
  ASSERT_TRUE(Pump([&] { return listWaiting(1); }));
  EXPECT_EQ(server.AllFrameRequests(), 0);
  Seconds(2.5f);
  ASSERT_TRUE(Pump([&] { return listWaiting(2); }));
  EXPECT_EQ(server.AllFrameRequests(), 0);
  // The second wait is 2 + 5 = 7 s.
  Seconds(7.5f);
  ASSERT_TRUE(Pump([&] { return SpritesSettled(); }));
  EXPECT_EQ(server.AllFrameRequests(), 6) << "images are asked for only from a whole list";
  for (Type type : Sprites::ALL_TYPES) EXPECT_TRUE(fs::exists(FramePath(type))) << Name(type);
}

TEST_F(HouseAdsStaticSpritesTest, APartSetOnDiskIsNeverServed) {
  // A set cut short outside the game (a file removed, a disk that filled up).
  for (Type type : Sprites::ALL_TYPES) {
    // Five of the six files are written, all of them readable images, so the gap is the only thing
    // wrong with the set.
    if (type == Type::interstitial_landscape_image_ad_button) continue;
    fs::create_directories(FramePath(type).parent_path());
    engine::test::WriteText(FramePath(type), MakePng(8, 8, 0xD64545FF));
  }
  // No list is queued, so the server answers 404 and no new set can fill the gap while the test
  // runs.
  Start();
  for (Type type : Sprites::ALL_TYPES) {
    const Served served = Serve(type);
    ASSERT_TRUE(served.sprite) << Name(type);
    // Even the five images that do exist on disk come from the built-in ones, so a view does not
    // mix two sets.
    EXPECT_TRUE(served.atOnce) << Name(type);
    EXPECT_EQ(served.sprite->Name(), Name(type)) << "a part set was served";
  }
}

TEST_F(HouseAdsStaticSpritesTest, TheSameImageArrivingTwiceKeepsTheNewerBytes) {
  Sprites* sprites = Sprites::instance();
  sprites->Init(45, "en", QuorvelAdsManager::PlatformType::Android, server.Url());
  const std::string folder = Sprites::GetCurrentPath(45, "en");
  // Hands bytes to the receiving method directly, as a finished download would, so the test
  // decides the order of arrival. Plain words do as content, since the test compares only the
  // stored bytes.
  const auto arrive = [&](Type type, const std::string& bytes) {
    QuorvelAdsManager::HouseAdsCachingSpritesManagerBytesRequestDTO input;
    input.applicationId = 45;
    input.language = "en";
    input.fileType = type;
    sprites->ReceiveWebSpriteResponse(input, QuorvelAdsManager::OutputBytesDTO{bytes});
  };
  arrive(Type::interstitial_portrait_image_header, "older");
  arrive(Type::interstitial_portrait_image_header, "newer");
  for (Type type : Sprites::ALL_TYPES) {
    if (type == Type::interstitial_landscape_image_ad_button) continue;
    if (type != Type::interstitial_portrait_image_header) arrive(type, "other");
  }
  // Six deliveries have been made, but for five different images. The repeated one must not count
  // twice, or the set would be written with a gap.
  EXPECT_FALSE(AnyFrameOnDisk());
  // The sixth image completes the set, which is on disk when this call returns; no frame is run in
  // between.
  arrive(Type::interstitial_landscape_image_ad_button, "last");
  EXPECT_EQ(engine::test::ReadText(FramePath(Type::interstitial_portrait_image_header)), "newer");
  EXPECT_EQ(engine::test::ReadText(FramePath(Type::interstitial_landscape_image_ad_button)), "last");
}

}  // namespace
