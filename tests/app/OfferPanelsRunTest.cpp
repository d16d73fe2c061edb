/*
 * Drives the discount, skin and extra-money offers inside a running level and checks what they
 * show, how they close and what they leave in the player's record. A test writes a record, starts
 * the level through PlayWith, opens a panel from its template, then taps canvas points or queues
 * the back key and lets frames pass. Panels are held by ObjectRef, which reads null once the
 * object is destroyed, so an empty handle is the sign that a panel is gone. Results are mostly
 * read from the record on disk, which proves they were saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameRoomFixture.h"
#include "core/GameActions.h"
#include "engine/data/Template.h"
#include "engine/platform/Time.h"
#include "engine/render/SpriteMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/player/Luchador.h"
#include "meta/skins/SkinsManager.h"
#include "services/ads/AdsController.h"
#include "ui/discount/CountdownTimer.h"
#include "ui/discount/UI_AdsDiscountPanel.h"
#include "ui/extramoney/UI_ExtraMoneyPanel.h"
#include "ui/skinoffer/UI_UnlockSkinWithStarsPanel.h"

namespace {

// Canvas pixels of the panels' buttons on the 1080x1920 canvas.
constexpr engine::Vec2 DISCOUNT_CLOSE{960.0f, 570.0f};
// These points are fixed, so they have to follow the panels' layout: a tap beside a button would
// press nothing.
constexpr engine::Vec2 SKIN_UNLOCK{540.0f, 1090.0f};
constexpr engine::Vec2 SKIN_WATCH_AD{540.0f, 1280.0f};
constexpr engine::Vec2 SKIN_NO_THANKS{540.0f, 1500.0f};
constexpr engine::Vec2 MONEY_CLAIM{540.0f, 1170.0f};
constexpr engine::Vec2 MONEY_LOSE_IT{540.0f, 1400.0f};

// The shipped offer durations, in the order the offers are shown.
std::vector<int> ShippedDurations() {
  // Read from the source tree, so the tests follow changes to the list. The parser throws if the
  // file is missing or malformed.
  std::ifstream in(std::string(TS_SOURCE_DIR) + "/data/Resources/Offers/AdsDiscountTimes.json");
  const nlohmann::json list = nlohmann::json::parse(in);
  std::vector<int> seconds;
  for (const auto& entry : list["discountsTimes"]) seconds.push_back(entry["Seconds"]);
  return seconds;
}

// Counts how often a discount panel reports its closing. It lives outside the fixture because the
// callback is a plain function, and each fixture starts it at zero.
int closedNotices = 0;
void CountClosed() {
  ++closedNotices;
}

class OfferPanels : public GameRoomRun {
 protected:
  OfferPanels() { closedNotices = 0; }
  // The listener list and the time scale are static. Restoring them here also covers a test that
  // an assertion ended early while the game was paused.
  ~OfferPanels() override {
    GameActions::DiscountPanelClosed.Remove(Observable::Callback<>::Of(&CountClosed));
    engine::Time::SetTimeScale(1.0f);
  }

  // A level of a returning player whose record is `record`.
  void PlayWith(PlayerData record) {
    // Replaces whatever count the caller set. The record is passed by value, so the caller's copy
    // stays as it was.
    record.gameRuns = 4;
    WriteRecord(record);
    Play("Gun:1:1");
    // Added after the level is up, so only closings from then on are counted.
    GameActions::DiscountPanelClosed.Add(Observable::Callback<>::Of(&CountClosed));
  }
  engine::ObjectRef Open(const char* path) { return engine::Instantiate(std::string_view(path)); }
  // Frames of real time, whatever the game's time scale.
  void Seconds(float seconds) { world.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void Back() {
    engine::Input::QueueBack();
    world.Frames(1);
  }
  template <class T>
  T* Find() const {
    return world.scene.FindObjectOfType<T>();
  }
  // A missing panel, child or text gives a placeholder naming the path, so the comparison fails
  // readably instead of dereferencing null.
  static std::string TextOf(engine::ObjectRef panel, const char* path) {
    engine::GameObject* object = panel.Get() ? panel.Get()->FindChild(path) : nullptr;
    engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no text " + std::string(path) + ">";
  }
  // An advertisement loads over several frames, and the controller may not exist on the first of
  // them, so both are polled.
  bool AdLoaded() {
    return FramesUntil(
        [] { return AdsController::Instance() && AdsController::Instance()->RewardedAdLoaded(); });
  }
};

// ---------------------------------------------------------------- ads discount

TEST_F(OfferPanels, EachDiscountShowingTakesTheNextDurationAndOnceTheListIsUsedUpNoneShows) {
  const std::vector<int> durations = ShippedDurations();
  ASSERT_FALSE(durations.empty());
  PlayWith(PlayerData{});
  // Runs one showing more than the list has entries. With three durations, showings 0 to 2 appear
  // and showing 3 must find its panel already gone after two frames.
  for (std::size_t showing = 0; showing <= durations.size(); ++showing) {
    SCOPED_TRACE("showing " + std::to_string(showing));
    const engine::ObjectRef panel = Open("Prefabs/UI/UI_AdsDiscountPanel");
    world.Frames(2);
    if (showing == durations.size()) {
      EXPECT_EQ(panel.Get(), nullptr) << "the list is used up";
      EXPECT_EQ(RecordOnDisk().displayedAdsDiscounts, static_cast<int>(durations.size()));
      break;
    }
    ASSERT_NE(panel.Get(), nullptr);
    EXPECT_EQ(TextOf(panel, "Card/Timer/Time"), CountdownTimer::Format(durations[showing]));
    // Checked while the panel is still open: the showing is saved when it appears, not when it is
    // closed.
    EXPECT_EQ(RecordOnDisk().displayedAdsDiscounts, static_cast<int>(showing) + 1);
    Seconds(1.0f);
    Tap(DISCOUNT_CLOSE);
    Seconds(1.0f);
    EXPECT_EQ(panel.Get(), nullptr) << "the close button puts it away";
  }
  // The refused showing adds no closing notice, so the total equals the list's length.
  EXPECT_EQ(closedNotices, static_cast<int>(durations.size()));
}

TEST_F(OfferPanels, NoDiscountShowsOnceAdvertisingIsBoughtOff) {
  PlayerData record;
  record.adsDisabled_IAP = true;
  PlayWith(record);
  const engine::ObjectRef panel = Open("Prefabs/UI/UI_AdsDiscountPanel");
  world.Frames(2);
  EXPECT_EQ(panel.Get(), nullptr);
  EXPECT_EQ(Record().displayedAdsDiscounts, 0) << "a panel that never showed is not counted";
}

TEST(CountdownText, ShowsMinutesAndSecondsAndHoursFromTheFirstHourUp) {
  // Hours do not wrap at a day: 90061 is 25 * 3600 + 61, shown as 25:01:01. A negative time is
  // shown as zero.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "00:00"},       {9, "00:09"},        {59, "00:59"},       {600, "10:00"},      {3599, "59:59"},
      {3600, "01:00:00"}, {35999, "09:59:59"}, {36000, "10:00:00"}, {90061, "25:01:01"}, {-5, "00:00"},
  };
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(CountdownTimer::Format(seconds), shown) << seconds;
}

// The offer runs out on the clock of the real world: a paused game (time scale 0) does not hold it.
TEST_F(OfferPanels, TheCountdownRunsOnRealTimeAndItsEndClosesThePanel) {
  PlayWith(PlayerData{});
  const int seconds = ShippedDurations().front();
  const engine::ObjectRef panel = Open("Prefabs/UI/UI_AdsDiscountPanel");
  world.Frames(1);
  // Game time stands still from here on, so whatever changes on the panel runs on real time.
  engine::Time::SetTimeScale(0.0f);
  const double gameTime = engine::Time::Now();
  // Frames of a tenth of a second each: the clock the frame loop is given.
  world.Frames(10, 0.1f);
  EXPECT_EQ(TextOf(panel, "Card/Timer/Time"), CountdownTimer::Format(seconds - 1));
  // For a 600-second offer, the first ten frames lead to 09:59, the next 5980 to 00:01, and ten
  // more to 00:00.
  world.Frames((seconds - 2) * 10, 0.1f);
  EXPECT_EQ(TextOf(panel, "Card/Timer/Time"), "00:01");
  EXPECT_EQ(closedNotices, 0);
  world.Frames(10, 0.1f);
  EXPECT_EQ(TextOf(panel, "Card/Timer/Time"), "00:00");
  EXPECT_EQ(closedNotices, 1) << "the end closes it as the back key would";
  EXPECT_DOUBLE_EQ(engine::Time::Now(), gameTime) << "the game stayed paused throughout";
  // The notice comes when the closing starts and the object goes later. The fade must therefore
  // also run while the game is paused.
  world.Frames(10, 0.1f);
  EXPECT_EQ(panel.Get(), nullptr);
  EXPECT_EQ(closedNotices, 1);
}

TEST_F(OfferPanels, TheBackKeyClosesTheDiscountOnceAndPressesDuringTheFadeDoNothingMore) {
  PlayWith(PlayerData{});
  const engine::ObjectRef panel = Open("Prefabs/UI/UI_AdsDiscountPanel");
  Seconds(1.0f);
  Back();
  // The notice is already out one frame after the key, while the panel is still fading. The next
  // two presses fall into that fade and must not raise it again.
  ASSERT_EQ(closedNotices, 1);
  Back();
  Back();
  EXPECT_EQ(closedNotices, 1);
  EXPECT_TRUE(InLevel()) << "the presses during the fade stay with the panel, not the level";
  Seconds(1.0f);
  EXPECT_EQ(panel.Get(), nullptr);
  EXPECT_TRUE(InLevel());
}

// A restart while an offer is up (the lose panel's, behind it) still reloads the level, a frame later.
TEST_F(OfferPanels, ARestartWithAnOfferUpReloadsTheLevelOnTheNextFrame) {
  PlayWith(PlayerData{});
  const engine::ObjectRef panel = Open("Prefabs/UI/UI_AdsDiscountPanel");
  Seconds(0.5f);
  GameActions::OnRestartLevel.Rise();
  world.Frames(1);
  ASSERT_TRUE(FramesUntil([this, panel] { return !panel.Get() && InLevel(); }));
  // The reload does not bring the offer back or count it a second time.
  EXPECT_EQ(RecordOnDisk().displayedAdsDiscounts, 1);
}

// ---------------------------------------------------------------- unlock skin

class SkinOffer : public OfferPanels {
 protected:
  // Opens the offer and fills it for one skin before a frame runs. The skin id must be known,
  // since the looked-up data is dereferenced. The handle is kept in the fixture for NoThanksScale
  // and Reloaded.
  UI_UnlockSkinWithStarsPanel* OpenOffer(const char* skinId) {
    panel = Open("Prefabs/UI/UI_UnlockSkinWithStarsPanel");
    auto* offer = panel.Get()->GetComponent<UI_UnlockSkinWithStarsPanel>();
    offer->Initialize(*Skins::SkinsManager::Instance()->GetSkinData(skinId));
    return offer;
  }
  float NoThanksScale() const {
    return panel.Get()->FindChild("Card/NoThanks")->GetTransform().LocalScale().x;
  }
  // Reads the look from the first mesh that has a torso. Without a player or a torso it returns a
  // marker text, which fails the comparison with a clear message.
  std::string TorsoLook() const {
    const Luchador* player = world.scene.FindObjectOfType<Luchador>();
    if (!player) return "<no player>";
    for (engine::SpriteMesh* mesh : player->Object().GetComponentsInChildren<engine::SpriteMesh>(true))
      if (const engine::SpriteMeshPart* part = mesh->Part("Torso")) return part->look;
    return "<no torso>";
  }
  // InLevel() alone also holds for the old level, so the vanished panel is what shows that this
  // level has been left.
  bool Reloaded() {
    return FramesUntil([this] { return !panel.Get() && InLevel(); });
  }
  engine::ObjectRef panel;
};

TEST_F(SkinOffer, TheNoThanksButtonWaitsThreeSecondsThenPopsWithAnOvershoot) {
  PlayWith(PlayerData{});
  OpenOffer("Pirate");
  world.Frames(1);
  float largest = 0.0f;
  int firstGrowth = -1;
  // Steps through four seconds one frame at a time, to catch both the first growth and the peak.
  // Growth at frame 180 gives 180 / 60 = 3 seconds, and the tolerance of 0.05 allows three frames
  // either way.
  for (int frame = 0; frame < 60 * 4; ++frame) {
    world.Frames(1);
    const float scale = NoThanksScale();
    if (scale > 0.0f && firstGrowth < 0) firstGrowth = frame;
    largest = std::max(largest, scale);
  }
  EXPECT_NEAR(firstGrowth / 60.0f, 3.0f, 0.05f) << "hidden for the wait";
  EXPECT_GT(largest, 1.05f) << "out-back overshoots";
  EXPECT_FLOAT_EQ(NoThanksScale(), 1.0f);
}

TEST_F(SkinOffer, UnlockingSavesWearsTheSkinOnceAndReloadsTheLevel) {
  PlayWith(PlayerData{});
  OpenOffer("Pirate");
  Seconds(1.0f);
  Tap(SKIN_UNLOCK);
  ASSERT_TRUE(Reloaded());
  const PlayerData onDisk = RecordOnDisk();
  EXPECT_EQ(onDisk.equipedSkinId, "Pirate");
  // Counting, not just searching, also catches a skin that was added twice.
  EXPECT_EQ(std::count(onDisk.unlockedSkinsIds.begin(), onDisk.unlockedSkinsIds.end(), "Pirate"), 1);
  EXPECT_TRUE(Skins::SkinsManager::Instance()->GetSkinData("Pirate")->isUnlocked);
  world.Frames(10);
  EXPECT_EQ(TorsoLook(), "Skins/Pirate/Torso") << "the reloaded level's character wears it";

  // The same offer a second time changes nothing in the list.
  OpenOffer("Pirate");
  Seconds(1.0f);
  Tap(SKIN_UNLOCK);
  ASSERT_TRUE(Reloaded());
  const PlayerData again = RecordOnDisk();
  EXPECT_EQ(std::count(again.unlockedSkinsIds.begin(), again.unlockedSkinsIds.end(), "Pirate"), 1);
}

TEST_F(SkinOffer, NoThanksReloadsWithoutUnlockingAndTheAdvertisementGrantsNothing) {
  PlayWith(PlayerData{});
  // With an advertisement ready, the missing unlock cannot be put down to there being nothing to
  // watch.
  ASSERT_TRUE(AdLoaded());
  OpenOffer("Robot");
  Seconds(1.0f);
  // The outcome is queued before the tap, so it is waiting when the advertisement opens.
  engine::AdMediationService::QueueOutcome(engine::AdMediationService::Outcome::Watched);
  Tap(SKIN_WATCH_AD);
  EXPECT_TRUE(log.Mentions("Trying To Unlock Level"));
  if (engine::AdMediationService::IsAdShowing()) engine::AdMediationService::CloseShownAd();
  // Outlasts the three seconds for which the no-thanks button stays hidden; an earlier tap would
  // find nothing to press.
  Seconds(4.0f);
  ASSERT_NE(panel.Get(), nullptr) << "the advertisement leaves the panel up";
  Tap(SKIN_NO_THANKS);
  ASSERT_TRUE(Reloaded());
  const PlayerData onDisk = RecordOnDisk();
  EXPECT_EQ(std::count(onDisk.unlockedSkinsIds.begin(), onDisk.unlockedSkinsIds.end(), "Robot"), 0);
  EXPECT_NE(onDisk.equipedSkinId, "Robot");
}

// ---------------------------------------------------------------- extra money

class ExtraMoney : public OfferPanels {
 protected:
  // Takes the step from the current record, so a test sets the step through the record or through
  // earlier declines.
  UI_ExtraMoneyPanel* OpenOffer(int basicMoney) {
    panel = Open("Prefabs/UI/UI_ExtraMoneyPanel");
    auto* offer = panel.Get()->GetComponent<UI_ExtraMoneyPanel>();
    offer->Initialize(Record().extraMoneySkipped, basicMoney);
    return offer;
  }
  bool LoseItPressable() const {
    return panel.Get()->FindChild("Card/LoseIt")->GetComponent<engine::Button>()->interactable;
  }
  engine::ObjectRef panel;
};

TEST_F(ExtraMoney, EachDeclineMovesOneStepUntilTheLastAndStoresNoMultiplier) {
  PlayerData record;
  // A multiplier other than 1 is stored first, so the check below shows that a decline resets it.
  record.currentMoneyMultiplier = 3;
  PlayWith(record);
  // The record starts at step 0. The declines lead 0 to 1, 1 to 2, and then 2 stays at 2 because
  // it is the last step.
  const std::vector<int> stepAfter = {1, 2, 2};
  for (std::size_t decline = 0; decline < stepAfter.size(); ++decline) {
    SCOPED_TRACE("decline " + std::to_string(decline + 1));
    const int step = Record().extraMoneySkipped;
    UI_ExtraMoneyPanel* offer = OpenOffer(150);
    world.Frames(1);
    EXPECT_EQ(TextOf(panel, "Card/Coins/Amount"), "+ 150");
    for (int i = 0; i < UI_ExtraMoneyPanel::STEPS; ++i)
      EXPECT_EQ(panel.Get()->FindChild("Card/Next/Claim" + std::to_string(i))->ActiveSelf(), i == step) << i;
    EXPECT_EQ(panel.Get()->FindChild("Card/ExtraMoney")->GetComponent<engine::Image>()->color,
              offer->TextColors[static_cast<std::size_t>(step)]);
    // This tap comes too early on purpose. The next one waits for the button to accept presses,
    // for 300 frames at most.
    Tap(MONEY_LOSE_IT);
    ASSERT_NE(panel.Get(), nullptr) << "the decline takes presses only once it has faded in";
    ASSERT_TRUE(FramesUntil([this] { return LoseItPressable(); }, 60 * 5));
    Tap(MONEY_LOSE_IT);
    EXPECT_EQ(panel.Get(), nullptr);
    EXPECT_EQ(RecordOnDisk().extraMoneySkipped, stepAfter[decline]);
    EXPECT_EQ(RecordOnDisk().currentMoneyMultiplier, 1);
  }
}

// The order the player sees: the panel fades in, the labels swing up, the claim pops, and only after
// that the decline fades in and takes presses.
TEST_F(ExtraMoney, TheDeclineComesLastAfterTheClaimHasPopped) {
  PlayWith(PlayerData{});
  OpenOffer(100);
  engine::GameObject& root = *panel.Get();
  // A null path stands for the panel's root. The reference to the root holds only while the panel
  // is open, so this test closes nothing.
  auto alpha = [&root](const char* path) {
    engine::GameObject* object = path ? root.FindChild(path) : &root;
    return object->GetComponent<engine::CanvasGroup>()->alpha;
  };
  auto scale = [&root] { return root.FindChild("Card/Next")->GetTransform().LocalScale().x; };
  // Degrees away from upright, either way round.
  auto tilt = [&root] {
    // Adding 360 before the remainder brings negative angles into range: -90 becomes 270, and the
    // smaller of 270 and 90 is 90.
    const float z =
        std::fmod(root.FindChild("Card/Congrats")->GetTransform().LocalEulerAngles().z + 360.0f, 360.0f);
    return std::min(z, 360.0f - z);
  };
  world.Frames(1);
  EXPECT_LT(alpha(nullptr), 0.2f);
  EXPECT_FLOAT_EQ(scale(), 0.0f);
  EXPECT_FLOAT_EQ(alpha("Card/LoseIt"), 0.0f);
  float largest = 0.0f, mostTilted = 0.0f;
  int popped = -1, declinable = -1;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    world.Frames(1);
    largest = std::max(largest, scale());
    mostTilted = std::max(mostTilted, tilt());
    // The peak is updated first and must have passed 1, so a scale that merely crosses 1 on its
    // way up does not count as the end of the pop.
    if (popped < 0 && largest > 1.0f && scale() == 1.0f) popped = frame;
    if (declinable < 0 && LoseItPressable()) declinable = frame;
    // The decline may not be fully visible before it can be pressed.
    if (declinable < 0) {
      EXPECT_LT(alpha("Card/LoseIt"), 1.0f) << frame;
    }
  }
  EXPECT_FLOAT_EQ(alpha(nullptr), 1.0f);
  EXPECT_GT(mostTilted, 45.0f) << "the labels swing up from a quarter turn";
  EXPECT_LT(tilt(), 0.01f) << "and end upright";
  EXPECT_GT(largest, 1.0f) << "the claim pops with an overshoot";
  // Without this check, a pop that was never seen would leave -1, and the comparison below would
  // pass for any frame.
  ASSERT_GE(popped, 0);
  EXPECT_GT(declinable, popped);
  EXPECT_FLOAT_EQ(alpha("Card/LoseIt"), 1.0f);
}

TEST_F(ExtraMoney, AClaimAtTheLastStepStoresItsMultiplierAfterTheRewardAndStartsOver) {
  PlayerData record;
  record.extraMoneySkipped = 2;
  PlayWith(record);
  UI_ExtraMoneyPanel* offer = OpenOffer(100);
  // Read now, because a successful claim destroys the panel that holds the list.
  const int multiplier = offer->MultiplierList[2];
  ASSERT_TRUE(AdLoaded());
  Seconds(1.5f);
  // The first attempt ends without a reward and must leave the panel and the step alone, so that
  // the same panel can be claimed again below.
  engine::AdMediationService::QueueOutcome(engine::AdMediationService::Outcome::Closed);
  Tap(MONEY_CLAIM);
  if (engine::AdMediationService::IsAdShowing()) engine::AdMediationService::CloseShownAd();
  Seconds(1.0f);
  ASSERT_NE(panel.Get(), nullptr) << "an advertisement closed early pays nothing";
  EXPECT_EQ(RecordOnDisk().extraMoneySkipped, 2);

  // The second attempt needs a loaded advertisement of its own, so the wait is repeated.
  ASSERT_TRUE(AdLoaded());
  engine::AdMediationService::QueueOutcome(engine::AdMediationService::Outcome::Watched);
  Tap(MONEY_CLAIM);
  if (engine::AdMediationService::IsAdShowing()) engine::AdMediationService::CloseShownAd();
  ASSERT_TRUE(FramesUntil([this] { return !panel.Get(); }, 600));
  EXPECT_EQ(RecordOnDisk().extraMoneySkipped, 0);
  EXPECT_EQ(RecordOnDisk().currentMoneyMultiplier, multiplier);
}

TEST_F(ExtraMoney, AClaimWithoutALoadedAdvertisementLeavesThePanelAndTheRecord) {
  // Set before the level starts, so that no advertisement is loaded by the time of the claim.
  engine::RunConfig::Set("ads.fill", "0");
  PlayerData record;
  record.extraMoneySkipped = 1;
  PlayWith(record);
  OpenOffer(100);
  Seconds(1.5f);
  Tap(MONEY_CLAIM);
  Seconds(1.0f);
  EXPECT_NE(panel.Get(), nullptr);
  EXPECT_FALSE(engine::AdMediationService::IsAdShowing());
  EXPECT_EQ(RecordOnDisk().extraMoneySkipped, 1);
}

// A step stored by an older list may lie past this one: the offer then shows no claim at all.
TEST_F(ExtraMoney, AStoredStepPastTheListOffersNoClaimButStillDeclines) {
  PlayerData record;
  // With step 7 no claim button matches, the multiplier falls back to 1 and the log notes the step
  // once.
  record.extraMoneySkipped = 7;
  PlayWith(record);
  UI_ExtraMoneyPanel* offer = OpenOffer(100);
  world.Frames(1);
  for (int i = 0; i < UI_ExtraMoneyPanel::STEPS; ++i)
    EXPECT_FALSE(panel.Get()->FindChild("Card/Next/Claim" + std::to_string(i))->ActiveSelf()) << i;
  EXPECT_EQ(offer->multiplier, 1);
  EXPECT_EQ(log.Count("The extra-money offer has no step 7"), 1);
  // Called directly, so the test need not wait for the button to fade in. The stored 7 is brought
  // back to the last valid step instead of growing to 8.
  offer->OnLoseItPressed();
  world.Frames(1);
  EXPECT_EQ(RecordOnDisk().extraMoneySkipped, UI_ExtraMoneyPanel::STEPS - 1);
}

}  // namespace
