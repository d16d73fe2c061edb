/*
 * Drives the achievements' screens through taps, drags and frames, and checks what the panels show
 * and what ends up in the saved record. The fixture builds a scene with a manager and a player
 * record; a test changes the library, the progress or the cabinets first and opens the screen
 * afterwards, because the screens are filled from that state. The manager, the player record and
 * the shared cabinet list are the common state behind all the screens.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/text/LanguageController.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/achievements/AchievementsManager.h"
#include "meta/achievements/AchievementsRegistration.h"
#include "meta/achievements/ListOfCabinets.h"
#include "meta/skins/SkinsManager.h"
#include "tests/ui/outfits/MenuPanelsFixture.h"
#include "ui/achievements/AchievmentsButton.h"
#include "ui/achievements/TrophiesPanelController.h"
#include "ui/achievements/UI_AchievementElementController.h"
#include "ui/achievements/UI_AchievementPanelController.h"
#include "ui/achievements/UI_AchievementUnlocked.h"
#include "ui/achievements/UI_CabinetController.h"
#include "ui/achievements/UI_CabinetRewardPanelController.h"

namespace {

constexpr const char* BUTTON = "Prefabs/UI/Achievements/UI_AchievementsButton";
constexpr const char* POP_UP = "Prefabs/UI/Achievements/UI_AchievementUnlockedPopUp";
constexpr const char* TROPHIES = "Prefabs/UI/Achievements/UI_TrophiesPanel";

// The achievements' screens on the shipped templates and data, in a scene with a 1080x1920 canvas.
class AchievementScreens : public MenuPanels {
 protected:
  // The component types have to be registered before a prefab is instantiated, and the manager has
  // to exist before a screen looks for its library and progress.
  AchievementScreens() {
    graphics = engine::Graphics::Init(true, 1080, 1920, "achievement shots");
    RegisterAchievementsComponents(engine::ComponentRegistry::Instance());
    Record();
    Skins();
    engine::GameObject* holder = world.scene.CreateObject("AchievementsManager");
    manager = holder->AddComponent<AchievementsManager>();
  }
  ~AchievementScreens() override {
    // Goes over a copy, since DestroyNow takes the object out of the list being walked. The
    // graphics are shut down last, after the objects that may hold pictures are gone.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.scene.Roots()))
      world.scene.DestroyNow(root);
    if (graphics) engine::Graphics::Shutdown();
  }
  // A menu canvas holding the button, as the main menu places it.
  engine::GameObject* Menu() {
    static constexpr const char* MENU =
        R"({"name": "Menu", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}]})";
    // Kept in the fixture so that the parsed template lives as long as the menu made from it.
    parsed = engine::Template::Parse("Menu", "Menu.json", MENU);
    return engine::Instantiate(world.scene, *parsed, nullptr, nullptr);
  }
  // Two frames let the button settle before the tap, and sixty let the panel finish opening.
  // Returns null when no panel appeared, so callers assert on it.
  UI_AchievementPanelController* OpenPanelFromButton() {
    engine::GameObject* menu = Menu();
    button = engine::Instantiate(BUTTON, menu);
    Frames(2);
    Tap(*button.Get());
    Frames(60);
    return world.scene.FindObjectOfType<UI_AchievementPanelController>();
  }
  void Picture(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(TS_BINARY_DIR) / "achievement-shots";
    std::filesystem::create_directories(folder);
    engine::Graphics::RenderFrame(world.scene);
    ASSERT_TRUE(graphics);
    ASSERT_TRUE(engine::Graphics::SavePng((folder / (name + ".png")).string()));
  }
  std::vector<std::string> Names(const std::vector<UI_AchievementElementController*>& rows) {
    std::vector<std::string> out;
    for (auto* row : rows) out.push_back(row->achievementDefinition.GPGSId);
    return out;
  }

  // Progress records as a build that kept them would hold, each findable by its id.
  void Progress(const std::vector<AchievementSaveData>& records) {
    // The map holds pointers into the manager's own vector, so the records are copied first and
    // the map is filled after that. Adding to saveData later could move the records and leave
    // these pointers dangling.
    manager->saveData = records;
    manager->SaveDataForId.clear();
    for (AchievementSaveData& record : manager->saveData) manager->SaveDataForId[record.GPGSId] = &record;
  }
  // The done value is in the achievement's own units, not a fraction: half done is valueToUnlock *
  // 0.5, and valueToUnlock itself makes it claimable.
  AchievementSaveData RecordOf(const AchievementDefinition& definition, float done, bool claimed = false) {
    AchievementSaveData record;
    record.GPGSName = definition.GPGSName;
    record.GPGSId = definition.GPGSId;
    record.completionValue = done;
    record.valueNeededToUnlock = definition.valueToUnlock;
    record.isRewardClaimed = claimed;
    return record;
  }
  const std::vector<AchievementDefinition>& Library() {
    return manager->achievementsLibrary.achievementsList;
  }
  std::vector<UI_AchievementElementController*> Rows() {
    auto rows = world.scene.FindObjectsOfType<UI_AchievementElementController>();
    // The search is not relied on for order; the sibling index gives the order in which the rows
    // stand in the list.
    std::sort(rows.begin(), rows.end(),
              [](auto* a, auto* b) { return a->Object().SiblingIndex() < b->Object().SiblingIndex(); });
    return rows;
  }
  // A finger pulls the list slowly up until its end shows, rests, and lets go.
  void DragListToItsEnd(UI_AchievementPanelController& panel) {
    engine::ScrollRect& list = *panel.scroll.Get();
    engine::Vec2 at = CentreOf(list.Object());
    engine::Input::QueuePointerDown(at);
    Frames(1);
    // Ten units a frame for at most 400 frames, so a list that never reaches its end stops the
    // drag after 4000 units instead of hanging the test.
    for (int step = 0;
         step < 400 && list.VerticalNormalizedPosition() > UI_AchievementPanelController::LIST_END; ++step) {
      at.y -= 10.0f;
      engine::Input::QueuePointerMove(at);
      Frames(1);
    }
    // The finger rests before it lifts, so the release does not throw the list onward; the frames
    // after it give new rows time to appear.
    Frames(30);
    engine::Input::QueuePointerUp(at);
    Frames(60);
  }
  static std::string Text(const engine::Ref<engine::Text>& text) {
    return text.Get() ? text.Get()->text : "";
  }

  bool graphics = false;
  AchievementsManager* manager = nullptr;
  engine::ObjectRef button;
  std::shared_ptr<const engine::Template> parsed;
};

// Progress never exists in this game: the panel shows the current cabinet and no rows, the counter
// reads 0 over the library's size, and the button keeps turning its spinner.
TEST_F(AchievementScreens, ThePanelOpensOnTheCurrentCabinetWithNoRowsAndTheButtonSpins) {
  UI_AchievementPanelController* panel = OpenPanelFromButton();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(world.scene.FindObjectsOfType<UI_AchievementPanelController>().size(), 1u);
  EXPECT_TRUE(world.scene.FindObjectsOfType<UI_AchievementElementController>().empty());
  const auto cabinets = world.scene.FindObjectsOfType<UI_CabinetController>();
  ASSERT_EQ(cabinets.size(), 1u);
  EXPECT_EQ(cabinets[0]->cabinetData, ListOfCabinets::Shared().GetCurrentCabinet());
  EXPECT_EQ(panel->AchievementProgress.Get()->text,
            "0/" + std::to_string(manager->achievementsLibrary.achievementsList.size()));

  AchievmentsButton* menuButton = button.Get()->GetComponent<AchievmentsButton>();
  // The spinner turns and the count stays hidden, because there is no progress to count.
  EXPECT_TRUE(menuButton->rotateSpinner);
  EXPECT_FALSE(menuButton->AchievmentsCountText.Get()->Object().ActiveSelf());
  const float before = menuButton->spinner.Get()->Object().GetTransform().LocalEulerAngles().z;
  Frames(60);
  // Sixty frames are one second, in which the spinner turns by about ten degrees.
  EXPECT_NEAR(menuButton->spinner.Get()->Object().GetTransform().LocalEulerAngles().z - before, 10.0f, 0.5f);
  Picture("AchievementsPanel");
}

// Unlocks announced in one frame wait in the queue: the banner comes down for the first, goes all the way
// back up, and only then comes down again for the second, each with its own name.
TEST_F(AchievementScreens, UnlocksAnnouncedTogetherAreShownOneAfterTheOther) {
  engine::GameObject* popUp = engine::Instantiate(POP_UP);
  ASSERT_NE(popUp, nullptr);
  auto* banner = popUp->GetComponent<UI_AchievementUnlocked>();
  ASSERT_NE(banner, nullptr);
  Frames(2);
  engine::RectTransform& slide = *banner->achievementPanel.Get();
  // Read before any unlock is announced, as this is the resting height that the banner must return
  // to later.
  const float hidden = slide.anchoredPosition.y;
  ASSERT_GT(hidden, 0.0f) << "the banner waits above the screen";
  ASSERT_GE(Library().size(), 3u);
  AchievementDefinition first = Library()[0], second = Library()[1];
  AchievementSaveData firstRecord = RecordOf(first, first.valueToUnlock);
  AchievementSaveData secondRecord = RecordOf(second, second.valueToUnlock);
  // The first unlock is taken off the queue as soon as it is announced, so after both calls just
  // the second is waiting.
  manager->OnAchivementUnlock.Invoke(firstRecord, first);
  manager->OnAchivementUnlock.Invoke(secondRecord, second);
  EXPECT_EQ(banner->achievementsQueue.size(), 1u);

  const LanguageController& language = *LanguageController::Instance();
  const std::vector<std::string> titles = {language.GetStringWithNewLines(first.TitleSectionName()),
                                           language.GetStringWithNewLines(second.TitleSectionName())};
  EXPECT_FALSE(titles[0].empty());
  // The full length of one showing: slide in, picture drop, three text fades, the two waits and
  // slide out.
  const float sequence = banner->slideInTime + banner->imageDropDownTime + 3 * banner->textFadeTime +
                         banner->unlockedTextWait + banner->nameTextWait + banner->slideOutTime;
  std::vector<std::string> arrivals;
  std::vector<int> arrivalFrames;
  bool down = false, wentBackUp = false;
  // Room for two showings at 60 frames a second plus two seconds to spare. A showing of 5 s would
  // give 5 * 2 * 60 + 120 = 720 frames.
  const int frames = static_cast<int>(sequence * 2.0f * 60.0f) + 120;
  for (int frame = 0; frame < frames; ++frame) {
    Frames(1);
    const float y = slide.anchoredPosition.y;
    // Counts an arrival once per descent, when the banner comes within half a unit of its lowered
    // place. The name is read at that moment, before it is shown, so it must already be set when
    // the banner lands.
    if (std::abs(y) < 0.5f && !down) {
      down = true;
      arrivals.push_back(Text(banner->achievementNameText));
      arrivalFrames.push_back(frame);
    }
    // Ready for another arrival only after the banner is fully back at its resting height. If it
    // turned round halfway, the second arrival would not be recorded and the comparison with the
    // two titles would fail.
    if (std::abs(y - hidden) < 0.5f && down) down = false, wentBackUp = true;
    // While down the caption and the name take turns; never both at full width.
    const float caption = banner->unlockedText.Get()->Object().GetTransform().LocalScale().x;
    const float name = banner->achievementNameText.Get()->Object().GetTransform().LocalScale().x;
    EXPECT_FALSE(caption > 0.99f && name > 0.99f) << "frame " << frame;
  }
  EXPECT_EQ(arrivals, titles);
  EXPECT_TRUE(wentBackUp);
  // Guards the two index reads below.
  ASSERT_EQ(arrivalFrames.size(), 2u);
  EXPECT_GE(arrivalFrames[1] - arrivalFrames[0], static_cast<int>(sequence * 60.0f))
      << "the second waited for the whole first showing";
  EXPECT_FALSE(banner->showing);
  EXPECT_TRUE(banner->achievementsQueue.empty());
  EXPECT_NEAR(slide.anchoredPosition.y, hidden, 0.01f);
}

// A full cabinet shows its claim block; the press gives the reward skin (kept in the record on disk),
// opens the reward panel and makes the next cabinet current. The claimed cabinet then reads as claimed
// and a second press on it gives nothing.
TEST_F(AchievementScreens, AFullCabinetClaimedThroughItsViewGivesItsSkinOnce) {
  std::vector<std::string> reports;
  // Notes each report as name and type joined by a colon, so the list shows both what was given
  // and how many times.
  Skins::SkinsManager::reportSkinUnlock = [&reports](const std::string& name, const std::string& type) {
    reports.push_back(name + ":" + type);
  };
  const CabinetData& designer = ListOfCabinets::Shared().cabinets.front();
  // The current cabinet and not yet completed, although every slot is about to be filled: being
  // full makes it claimable, and the claim is what completes it.
  CabinetSaveData full{true, false, {}};
  for (int i = 0; i < designer.trophiesSlotCount; ++i) full.achievementGPGSIds.push_back(Library()[i].GPGSId);
  Record().cabinets = {full};
  UserPreferences::Instance()->Save();  // as an earlier run left it
  const std::string skinId = designer.rewardSkinId;
  // The skin must not be owned yet, or finding it once after the claim would prove nothing.
  ASSERT_EQ(std::count(Record().unlockedSkinsIds.begin(), Record().unlockedSkinsIds.end(), skinId), 0);

  UI_AchievementPanelController* panel = OpenPanelFromButton();
  ASSERT_NE(panel, nullptr);
  UI_CabinetController* view = panel->currentCabinetUI.Get();
  ASSERT_NE(view, nullptr);
  // The claim block and the progress block take the same role in turn, so exactly one of them may
  // show.
  EXPECT_TRUE(view->ClaimRT.Get()->Object().ActiveInHierarchy());
  EXPECT_FALSE(view->ProgressRT.Get()->Object().ActiveInHierarchy());
  for (std::size_t i = 0; i < full.achievementGPGSIds.size(); ++i)
    EXPECT_NE(view->TrophiesHolder.Get()->Object().GetChild(i)->GetComponent<engine::Image>()->sprite,
              nullptr)
        << "slot " << i << " shows its trophy";

  Tap(view->ClaimRT.Get()->Object());
  Frames(40);
  EXPECT_EQ(reports, std::vector<std::string>{skinId + ":type_2"});
  // The test does not save after the tap, so whatever is found on disk was written by the claim
  // itself.
  const PlayerData disk = OnDisk();
  EXPECT_EQ(std::count(disk.unlockedSkinsIds.begin(), disk.unlockedSkinsIds.end(), skinId), 1);
  ASSERT_GE(disk.cabinets.size(), 2u);
  EXPECT_TRUE(disk.cabinets[0].isCompleted);
  EXPECT_FALSE(disk.cabinets[0].isCurrent);
  EXPECT_TRUE(disk.cabinets[1].isCurrent);
  auto* reward = world.scene.FindObjectOfType<UI_CabinetRewardPanelController>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(Text(reward->skinName),
            LanguageController::Instance()->GetStringWithSpaces(designer.rewardNameSection));
  // Exactly one view may remain: the claimed cabinet's view has to be gone, not just covered by
  // the next one.
  const auto shown = world.scene.FindObjectsOfType<UI_CabinetController>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->cabinetData, &ListOfCabinets::Shared().cabinets[1])
      << "the next cabinet took its place";
  EXPECT_EQ(shown[0]->Object().SiblingIndex(), 0);

  Tap(*reward->Object().FindDeepChild("CloseButton"));
  Frames(30);
  // Checked here so that the same check further down can tell whether the second claim opened a
  // new reward panel.
  EXPECT_EQ(world.scene.FindObjectOfType<UI_CabinetRewardPanelController>(), nullptr);
  Tap(panel->TabItem_1.Get()->Object());
  Frames(5);
  const auto completed = world.scene.FindObjectsOfType<UI_CabinetController>();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(Text(completed[0]->ProgressText),
            LanguageController::Instance()->GetString("Achievement_Claimed"));
  EXPECT_FALSE(completed[0]->ClaimRT.Get()->Object().ActiveInHierarchy());
  // Called directly because the claim block is hidden and a tap could no longer reach it.
  completed[0]->OnClaimPressed();
  Frames(5);
  EXPECT_EQ(reports.size(), 1u) << "a claimed cabinet pays nothing more";
  EXPECT_EQ(world.scene.FindObjectOfType<UI_CabinetRewardPanelController>(), nullptr);
  EXPECT_TRUE(OnDisk().cabinets[1].isCurrent);
}

// Fourteen rows to show (the claimed one never gets a row): claimable first, then the closest to done,
// then the untouched; six come with the opening and six more each time the list is pulled to its end.
// The cabinets tab shows the completed cabinets, and coming back rebuilds the first batch.
TEST_F(AchievementScreens, RowsComeInBatchesOfSixAndTheTabsRebuildTheList) {
  // One claimed, two claimable, three under way and nine untouched records use the first fifteen
  // definitions.
  ASSERT_GE(Library().size(), 15u);
  const auto& l = Library();
  std::vector<AchievementSaveData> records;
  records.push_back(RecordOf(l[0], l[0].valueToUnlock, true));   // claimed: no row
  records.push_back(RecordOf(l[1], l[1].valueToUnlock));         // claimable
  records.push_back(RecordOf(l[2], l[2].valueToUnlock));         // claimable
  // These three are deliberately out of order at 0.2, 0.9 and 0.5, so the expected row order l[4],
  // l[5], l[3] can only come from sorting by progress.
  records.push_back(RecordOf(l[3], l[3].valueToUnlock * 0.2f));  // a fifth done
  records.push_back(RecordOf(l[4], l[4].valueToUnlock * 0.9f));  // nearly done
  records.push_back(RecordOf(l[5], l[5].valueToUnlock * 0.5f));  // half done
  for (int i = 6; i < 15; ++i) records.push_back(RecordOf(l[i], 0.0f));
  // The fractions above mean something only for a target above zero; with a target of 0 the
  // claimable, half-done and untouched records would all hold the same value.
  for (const AchievementSaveData& record : records)
    ASSERT_GT(record.valueNeededToUnlock, 0.0f) << record.GPGSId;
  Progress(records);
  // The first cabinet is completed and the second is current, so the two tabs have different
  // cabinets to show.
  Record().cabinets = {CabinetSaveData{false, true, {l[0].GPGSId}}, CabinetSaveData{true, false, {}}};
  UserPreferences::Instance()->Save();

  UI_AchievementPanelController* panel = OpenPanelFromButton();
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> claimable = {l[1].GPGSId, l[2].GPGSId};
  // Rows with equal progress are ordered by id, so the claimable pair and the untouched nine are
  // sorted here before they are joined.
  std::sort(claimable.begin(), claimable.end());
  std::vector<std::string> untouched;
  for (int i = 6; i < 15; ++i) untouched.push_back(l[i].GPGSId);
  std::sort(untouched.begin(), untouched.end());
  std::vector<std::string> expected = claimable;
  expected.insert(expected.end(), {l[4].GPGSId, l[5].GPGSId, l[3].GPGSId});
  expected.insert(expected.end(), untouched.begin(), untouched.end());
  // Two claimable, three under way and nine untouched.
  ASSERT_EQ(expected.size(), 14u);

  const auto firstBatch = std::vector<std::string>(expected.begin(), expected.begin() + 6);
  EXPECT_EQ(Names(Rows()), firstBatch);
  // Rows 0, 2 and 5 are where the three groups begin: two claimable rows come before index 2, and
  // three more before index 5.
  EXPECT_EQ(Rows()[0]->Object().Name(), "AchievementUnlocked");
  EXPECT_EQ(Rows()[2]->Object().Name(), "AchievementInProgress");
  EXPECT_EQ(Rows()[5]->Object().Name(), "AchievementLocked");
  EXPECT_EQ(panel->currentCabinetUI.Get()->cabinetData, &ListOfCabinets::Shared().cabinets[1]);
  // The first pull brings 6 + 6 = 12 rows and the second the remaining two. The third finds
  // nothing left and must neither repeat rows nor drop them.
  for (const std::size_t batch : {12u, 14u, 14u}) {
    DragListToItsEnd(*panel);
    EXPECT_EQ(Names(Rows()), std::vector<std::string>(expected.begin(), expected.begin() + batch));
  }

  const int fontBefore = panel->TabItemText_0.Get()->fontSize;
  Tap(panel->TabItem_0.Get()->Object());  // the tab already shown
  Frames(3);
  // Pressing the tab already open must not rebuild the list, which would bring it back to six
  // rows.
  EXPECT_EQ(Rows().size(), 14u);
  EXPECT_EQ(panel->TabItemText_0.Get()->fontSize, fontBefore);

  Tap(panel->TabItem_1.Get()->Object());
  Frames(30);
  EXPECT_EQ(panel->currentTabIndex, 1);
  EXPECT_TRUE(Rows().empty());
  const auto cabinets = world.scene.FindObjectsOfType<UI_CabinetController>();
  ASSERT_EQ(cabinets.size(), 1u);
  EXPECT_EQ(cabinets[0]->cabinetData, &ListOfCabinets::Shared().cabinets[0]);
  // The selected tab has the larger text, 60 against 40, and the active sprite.
  EXPECT_EQ(panel->TabItemText_1.Get()->fontSize, 60);
  EXPECT_EQ(panel->TabItemText_0.Get()->fontSize, 40);
  EXPECT_EQ(panel->TabItem_1.Get()->sprite, panel->activeSprite);

  Tap(panel->TabItem_0.Get()->Object());
  Frames(30);
  // Back to six rows even though fourteen had been loaded before the switch, so the batches start
  // over with the list.
  EXPECT_EQ(Names(Rows()), firstBatch);
  // The completed cabinet from the other tab must be gone, leaving the current one alone.
  EXPECT_EQ(world.scene.FindObjectsOfType<UI_CabinetController>().size(), 1u);
  EXPECT_EQ(panel->TabItemText_0.Get()->fontSize, 60);
  EXPECT_EQ(panel->TabItem_0.Get()->sprite, panel->activeSprite);
}

// The white cabinet's reward stands on the steel backing, as the other types keep their own.
TEST_F(AchievementScreens, EachCabinetTypeDressesItsViewAndTheWhiteOneBorrowsTheSteelBacking) {
  engine::GameObject* menu = Menu();
  engine::GameObject* made = engine::Instantiate("Prefabs/UI/Achievements/UI_CabinetBig", menu);
  ASSERT_NE(made, nullptr);
  // The large cabinet supplies the expected colours and sprites, while the views under test are
  // small ones, so the two prefabs also have to agree on them.
  auto* view = made->GetComponent<UI_CabinetController>();
  const struct {
    CabinetType type;
    engine::Color holder;
    std::shared_ptr<engine::UiSprite> front;
  } cases[] = {
      {CabinetType::White, view->SteelHolderColor, view->FrontSpriteWhite},
      {CabinetType::Red, view->RedHolderColor, view->FrontSpriteRed},
      {CabinetType::Steel, view->SteelHolderColor, view->FrontSpriteSteel},
      {CabinetType::Wooden, view->WoodHolderColor, view->FrontSpriteWooden},
  };
  EXPECT_NE(view->WhiteHolderColor, view->SteelHolderColor) << "otherwise the case shows nothing";
  for (const auto& c : cases) {
    // A copy, so changing the type, slots and trophies leaves the shared list of cabinets as it
    // was.
    CabinetData cabinet = ListOfCabinets::Shared().cabinets.front();
    cabinet.cabinetType = c.type;
    cabinet.trophiesSlotCount = 4;
    cabinet.saveData.achievementGPGSIds = {Library()[0].GPGSId, Library()[1].GPGSId};
    engine::GameObject* each = engine::Instantiate("Prefabs/UI/Achievements/UI_CabinetSmall", menu);
    auto* small = each->GetComponent<UI_CabinetController>();
    small->Initialize(cabinet);
    const int type = static_cast<int>(c.type);
    EXPECT_EQ(small->RewardHolder.Get()->color, c.holder) << type;
    EXPECT_EQ(small->FrontImage.Get()->sprite, c.front) << type;
    EXPECT_NE(small->FrontImage.Get()->sprite, nullptr) << type;
    // Two trophies in four slots: 2 / 4 = 0.5 on the slider and "2/4" in the text.
    EXPECT_FLOAT_EQ(small->ProgressSlider.Get()->Value(), 0.5f) << type;
    EXPECT_EQ(Text(small->ProgressText), "2/4") << type;
    EXPECT_EQ(small->TrophiesHolder.Get()->Object().ChildCount(), 4u) << type;
    // Slots count from zero and the first two are filled, so child 2 is the next one to fill and
    // carries the tag.
    EXPECT_EQ(small->TrophiesHolder.Get()->Object().GetChild(2)->Tag(), "CurrentTrophy") << type;
    EXPECT_TRUE(small->InfoButtonImage.Get()->Object().GetComponent<engine::Button>()->interactable) << type;
    world.scene.DestroyNow(each);
  }
}

// Shelves hold four trophies and a plate opens every run of one category, even a category seen before.
TEST_F(AchievementScreens, TheTrophiesViewPutsAPlateAtEveryChangeOfCategoryAndFourTrophiesAShelf) {
  // Nine of one category fill shelves of 4, 4 and 1 under a single plate. In A, A, B, A the last A
  // gets a plate and shelf of its own, although its first shelf still has two free places.
  const struct {
    std::vector<std::string> categories;  // in id order
    std::vector<std::string> layout;      // P a plate, then each shelf's trophy count
  } cases[] = {
      {{"A", "A", "A", "A", "A", "A", "A", "A", "A"}, {"P", "4", "4", "1"}},
      {{"A", "A", "B", "A"}, {"P", "2", "P", "1", "P", "1"}},
      {{"A", "A", "A", "A", "B"}, {"P", "4", "P", "1"}},
  };
  // A full copy, put back at the end, because the cases below replace the manager's library.
  const AchievementsLibrary shipped = manager->achievementsLibrary;
  for (const auto& c : cases) {
    AchievementsLibrary library;
    // Sorting by id keeps the categories in the order written above. The ids run from "id0" to at
    // most "id8", so their text order is also their number order.
    library.sortingType = SortingType::Ids;
    for (std::size_t i = 0; i < c.categories.size(); ++i) {
      AchievementDefinition definition = shipped.achievementsList[i];
      definition.GPGSId = "id" + std::to_string(i);
      definition.category = c.categories[i];
      library.achievementsList.push_back(definition);
    }
    manager->achievementsLibrary = library;
    // The library has to be in place by now: no frame runs before the layout is read, so the panel
    // fills its shelves while it is being made.
    engine::GameObject* made = engine::Instantiate(TROPHIES);
    ASSERT_NE(made, nullptr);
    auto* view = made->GetComponent<TrophiesPanelController>();
    std::vector<std::string> layout;
    for (engine::GameObject* child : view->shelfsHolder.Get()->Object().Children()) {
      const auto* shelf = child->GetComponent<TrophiesShelf>();
      // A child without a shelf component is counted as a plate.
      if (!shelf) {
        layout.push_back("P");
        continue;
      }
      int shown = 0;
      // Unused buttons stay on the shelf but inactive, so active ones are added up as 0 or 1; the
      // ninth trophy's shelf gives 1.
      for (const auto& button : shelf->buttons) shown += button.Get()->Object().ActiveSelf();
      layout.push_back(std::to_string(shown));
    }
    EXPECT_EQ(layout, c.layout) << c.categories.size() << " trophies";
    // Removed at once so that the next case does not run beside an old panel.
    world.scene.DestroyNow(made);
  }
  manager->achievementsLibrary = shipped;
}

// A press on a trophy opens its description: the catalogue's title and text, or the definition's name
// when the title has no text.
TEST_F(AchievementScreens, ATrophyPressedDescribesItsAchievement) {
  // A copy, since adding to the library can move its elements and would leave a reference
  // dangling.
  AchievementDefinition untitled = Library()[1];
  untitled.name = "Achievement_WithoutText";
  untitled.GPGSId = "zz_untitled";  // sorted last
  // Added before the panel is made, so that the panel knows this achievement when it is asked for
  // by id below.
  manager->achievementsLibrary.achievementsList.push_back(untitled);
  engine::GameObject* made = engine::Instantiate(TROPHIES);
  ASSERT_NE(made, nullptr);
  auto* view = made->GetComponent<TrophiesPanelController>();
  Frames(70);
  const LanguageController& language = *LanguageController::Instance();
  auto trophies = world.scene.FindObjectsOfType<TrophyButton>();
  ASSERT_FALSE(trophies.empty());
  TrophyButton* first = trophies.front();
  // Picks the trophy with the smallest id, whatever order the search returned, so the tap goes to
  // the same one in every run.
  for (TrophyButton* trophy : trophies)
    if (trophy->assignedAchievement.GPGSId < first->assignedAchievement.GPGSId) first = trophy;
  Tap(first->Object());
  Frames(30);
  const AchievementDefinition& described = first->assignedAchievement;
  EXPECT_TRUE(view->descriptionPanel.Get()->Object().ActiveInHierarchy());
  EXPECT_EQ(Text(view->titleText), language.GetString(described.TitleSectionName()));
  EXPECT_EQ(Text(view->descriptionText), language.GetString(described.DescriptionSectionName()));
  EXPECT_FALSE(Text(view->descriptionText).empty()) << "every achievement says what it asks for";
  // No progress has been recorded, so the picture is the locked one and the trophy reads 0%.
  EXPECT_EQ(view->descriptionAchievemrntImage.Get()->sprite, engine::UiSprite::Named(described.lockedSprite));
  EXPECT_EQ(Text(first->percentText), "0%");

  // Asked for by id instead of tapped, as this trophy is sorted to the end of the list. Its title
  // key has no text, so the plain name is shown.
  view->ShowAchivementDesctiption(untitled.GPGSId);
  EXPECT_EQ(Text(view->titleText), untitled.name);
}

}  // namespace
