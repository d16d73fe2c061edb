/*
 * Tests the long-lived objects that hold the player's data, the back-key stack, the level
 * catalogues and the texts, each reached through its Instance() call. The first call finds or
 * creates the object, and later calls return the same one until it is destroyed. Tests change
 * state through these holders and then check their listeners, their saved form or the log. Several
 * depend on setting the device language, the input hook or the stored money before the step that
 * reads it.
 */
#include <gtest/gtest.h>

#include "CoreSceneFixture.h"
#include "core/GameActions.h"
#include "core/save/PlayerCurrency.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"

namespace {

class Holders : public coretest::CoreSceneFixture {};

TEST_F(Holders, SingletonIsMadeOnceKeptAndNeverRemadeAfterItsEnd) {
  UserPreferences* first = UserPreferences::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(UserPreferences::Instance(), first);
  EXPECT_EQ(GetScene().CountObjectsOfType<UserPreferences>(), 1u);
  EXPECT_EQ(first->Object().Name(), "(singleton) UserPreferences");
  EXPECT_TRUE(first->Object().IsKept());

  // The check comes after a frame, by which time the destroyed object is really gone.
  GetScene().Destroy(&first->Object());
  Frames(1);
  EXPECT_EQ(UserPreferences::Instance(), nullptr);
  // Asked twice, because the first refusal must not clear the way for a new object to be made on
  // the next call.
  EXPECT_EQ(UserPreferences::Instance(), nullptr);
  EXPECT_EQ(GetScene().CountObjectsOfType<UserPreferences>(), 0u);
  EXPECT_TRUE(log.Mentions("[Singleton] Instance 'UserPreferences' already destroyed on application quit."));
}

TEST_F(Holders, SingletonTakesTheFirstOfTwoSceneCopiesAndAStrayCopyEndingChangesNothing) {
  auto* a = GetScene().CreateObject("A")->AddComponent<BackManager>();
  // Both copies are placed in the scene before the first Instance() call, so the lookup has to
  // choose between them and log the surplus.
  auto* b = GetScene().CreateObject("B")->AddComponent<BackManager>();
  EXPECT_EQ(BackManager::Instance(), a);
  EXPECT_TRUE(log.Mentions("there should never be more than 1 singleton!"));
  EXPECT_EQ(BackManager::Instance(), a);
  // The end of a copy that is not the instance must not mark the singleton as destroyed.
  GetScene().Destroy(&b->Object());
  Frames(1);
  EXPECT_EQ(BackManager::Instance(), a);
}

TEST_F(Holders, MoneyChangesRaiseTheirSubjectsAndTheHub) {
  UserPreferences::Instance()->playerData.money = 100;
  int changed = 0, earned = 0, spent = 0;
  const auto onChange = Observable::Callback<>::Of(&changed, 1, [&changed] { ++changed; });
  // Adding 1000 for each call makes an event with amount 0 visible: after AddMoney(0) the sum is
  // 1000, where a plain sum would still read 0.
  const auto onEarn = Observable::Callback<int>::Of(&earned, 2, [&earned](int v) { earned += v + 1000; });
  const auto onSpend = Observable::Callback<int>::Of(&spent, 3, [&spent](int v) { spent += v; });
  PlayerCurrency::OnMoneyValueChanged.Register(onChange);
  GameActions::OnMoneyEarned.Add(onEarn);
  GameActions::OnMoneySpent.Add(onSpend);

  // 150 is more than the 100 in hand, so the purchase is refused, nothing is deducted and no
  // listener hears of it.
  EXPECT_FALSE(PlayerCurrency::ConsumeMoney(150));
  EXPECT_EQ(changed, 0);
  PlayerCurrency::AddMoney(0);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(earned, 1000);
  PlayerCurrency::AddMoney(50);
  // 100 + 0 + 50 is exactly 150, so a price equal to the balance is accepted and leaves 0.
  EXPECT_TRUE(PlayerCurrency::ConsumeMoney(150));
  EXPECT_EQ(PlayerCurrency::Money(), 0);
  EXPECT_EQ(spent, 150);
  // A new player has 30 gems: 31 is refused without taking anything, which leaves the full 30 for
  // the next call.
  EXPECT_FALSE(PlayerCurrency::ConsumeGems(31));
  EXPECT_TRUE(PlayerCurrency::ConsumeGems(30));

  // The callbacks hold references to locals of this test, so they are taken off before those
  // locals go out of scope.
  PlayerCurrency::OnMoneyValueChanged.Unregister(onChange);
  GameActions::OnMoneyEarned.Remove(onEarn);
  GameActions::OnMoneySpent.Remove(onSpend);
}

TEST_F(Holders, CoinBankOfAnUnusedModeStartsEmptyAndSurvivesARestart) {
  UserPreferences* prefs = UserPreferences::Instance();
  MoneyStorage& bank = prefs->playerData.moneyStorage;
  // Asking an unused mode for its money gives 0 and also creates its storage entry, which the size
  // check below confirms.
  EXPECT_EQ(bank.ConsumeMoney(GameMode::Grenades), 0);
  ASSERT_EQ(bank.moneyStorages.size(), 1u);
  bank.AddMoney(GameMode::Gun, 60);
  bank.AddMoney(GameMode::Gun, 20);
  prefs->Save();

  // A separate object that loads from storage stands in for a restarted game; the singleton still
  // holds the values in memory and would prove nothing.
  UserPreferences reloaded;
  reloaded.Load();
  // Consuming returns the whole balance, 60 + 20, and empties it, so the same mode reads 0 on the
  // next line.
  EXPECT_EQ(reloaded.playerData.moneyStorage.ConsumeMoney(GameMode::Gun), 80);
  EXPECT_EQ(reloaded.playerData.moneyStorage.GetStorage(GameMode::Gun).money, 0);
}

TEST_F(Holders, PlayTimeClockAddsTenSecondsEveryTenSecondsOfGameTime) {
  UserPreferences* prefs = UserPreferences::Instance();
  prefs->StartRoutine(prefs->InitializePlayerData());
  // Checked before any frame has run, so loading must finish within the start of the routine and
  // not at a later step.
  EXPECT_TRUE(prefs->initialized && prefs->loadingCompleted);
  // Time is added only in full steps of ten seconds: 12.5 s counts as 10, and another 10 s brings
  // the clock to 22.5 s and the total to 20.
  Frames(125, 0.1f);  // 12.5 s
  EXPECT_EQ(prefs->playerData.totalPlayTime, SerializableTimeSpan(10));
  Frames(100, 0.1f);
  EXPECT_EQ(prefs->playerData.totalPlayTime, SerializableTimeSpan(20));
}

// A panel entry on the back-key stack.
class Panel : public engine::Component, public IBackAction {
 public:
  // All panels write their names into one shared list, so the list shows which panel answered each
  // press and in what order.
  explicit Panel(std::vector<std::string>& presses, std::string name)
      : presses(presses), name(std::move(name)) {}
  void OnBackAction() override { presses.push_back(name); }
  std::vector<std::string>& presses;
  std::string name;
};

TEST_F(Holders, BackPressReachesOnlyTheNewestLiveEntry) {
  std::vector<std::string> presses;
  BackManager* back = BackManager::Instance();
  back->InvokeBackAction();  // an empty stack does nothing
  auto* a = GetScene().CreateObject("A")->AddComponent<Panel>(presses, "A");
  auto* b = GetScene().CreateObject("B")->AddComponent<Panel>(presses, "B");
  auto* c = GetScene().CreateObject("C")->AddComponent<Panel>(presses, "C");
  EXPECT_TRUE(back->RegisterObject(a));
  EXPECT_TRUE(back->RegisterObject(b));
  // An entry already on the stack is refused, so B is there once and one removal is enough to take
  // it off.
  EXPECT_FALSE(back->RegisterObject(b));
  EXPECT_TRUE(back->RegisterObject(c));
  back->InvokeBackAction();
  // Answering a press does not take C off the stack; it stays until it unregisters, and a second
  // attempt reports false.
  EXPECT_TRUE(back->UnregisterObject(c));
  EXPECT_FALSE(back->UnregisterObject(c));
  back->InvokeBackAction();
  GetScene().Destroy(&b->Object());  // gone without unregistering
  Frames(1);
  // B is gone but was never unregistered, so the press has to pass over its dead entry and reach
  // A.
  back->InvokeBackAction();
  EXPECT_EQ(presses, (std::vector<std::string>{"C", "B", "A"}));
  // The dead entry was dropped along the way, which leaves only A.
  EXPECT_EQ(back->backObjects.size(), 1u);
}

TEST_F(Holders, BackKeyGoesToTheStackOnlyInTheFrameItWentDown) {
  std::vector<std::string> presses;
  // The loop needs this hook to start an input frame each time round; without it the queued key
  // would never become a press.
  world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
  auto* panel = GetScene().CreateObject("Options")->AddComponent<Panel>(presses, "Options");
  BackManager::Instance()->RegisterObject(panel);
  engine::Input::QueueBack();
  // Three frames follow a single key press, and the one entry in the list shows that the later two
  // did not repeat it.
  Frames(3);
  EXPECT_EQ(presses, (std::vector<std::string>{"Options"}));
  // The desktop build takes Escape as its back key; iOS has none.
  EXPECT_TRUE(BackManager::BackKeyHandledOn(engine::Device::PlatformKind()));
  EXPECT_TRUE(BackManager::BackKeyHandledOn(engine::PlatformKind::Android));
  EXPECT_FALSE(BackManager::BackKeyHandledOn(engine::PlatformKind::IPhone));
}

TEST_F(Holders, CataloguesLoadByModeAndOrderByUnlockStars) {
  GameModeDataManager* manager = GameModeDataManager::Instance();
  ASSERT_EQ(manager->gameModesData.size(), 3u);
  EXPECT_EQ(manager->GetGameModeData(GameMode::Non), nullptr);
  const IGameModeData* gun = manager->GetGameModeData(GameMode::Gun);
  ASSERT_NE(gun, nullptr);
  // Taking the size of world 1 from the catalogue keeps the next check valid when levels are
  // added: the number after its last level is always level 1 of world 2.
  const int firstWorldLevels = gun->GetWorld(1)->LevelsAmount();
  EXPECT_EQ(gun->GetLevelPath(*gun->GetLevel(firstWorldLevels + 1)), "Levels/Gun/Level2_1");
  const auto ordered = manager->GetOrderedModesList();
  EXPECT_EQ(ordered.front()->GameMode(), GameMode::Standard);
  EXPECT_EQ(ordered.back()->GameMode(), GameMode::Grenades);
  // The expected stars are counted from the worlds themselves, three for each level, so the test
  // does not depend on how many levels there are.
  int shippedLevels = 0;
  for (const auto& catalogue : manager->gameModesData)
    for (const WorldData& world : catalogue->GetWorlds()) shippedLevels += world.LevelsAmount();
  EXPECT_EQ(manager->TotalStarsCount(), shippedLevels * 3);

  const auto endless = GameModeDataManager::ParseCatalogue(
      R"({"type":"InfinityGameModeData","gameMode":3,"levelsPath":"L/","repeatableLevels":["X"]})");
  ASSERT_NE(endless, nullptr);
  // This catalogue has no worlds of its own and a single template, so level 40 and every other
  // number lead to X.
  EXPECT_EQ(endless->GetLevelPath(*endless->GetLevel(40)), "L/X");
  manager->gameModesData.push_back(GameModeDataManager::ParseCatalogue(R"({"type":"InfinityGameModeData"})"));
  // The shipped stars plus INT_MAX wrap, as a 32-bit sum does.
  EXPECT_EQ(manager->TotalStarsCount(),
            static_cast<int>(static_cast<unsigned>(shippedLevels * 3) + 2147483647u));
}

// A # stands for a line break and a ^ for a space, and each getter replaces only the markers it is
// named for. The rich variant turns <br> into a line break and leaves # and ^ alone.
TEST_F(Holders, TextVariantsTurnMarkersIntoLayout) {
  LanguageController* texts = LanguageController::Instance();
  texts->languageFile = engine::IniFile::Parse(
      "[Both]\ntext = one#two^three\n[Rich]\ntext = a<br>b#c^d\n[Blank]\ntext = \n[Space]\ntext = ^\n");
  EXPECT_EQ(texts->GetString("Both"), "one#two^three");
  EXPECT_EQ(texts->GetStringWithNewLines("Both"), "one\ntwo^three");
  EXPECT_EQ(texts->GetStringWithSpaces("Both"), "one#two three");
  EXPECT_EQ(texts->GetStringWithNewLinesAndSpaces("Both"), "one\ntwo three");
  EXPECT_EQ(texts->GetRichString("Rich"), "a\nb#c^d");
  // A missing section and a blank text both give an empty string; the log line names the missing
  // one.
  EXPECT_EQ(texts->GetString("Nowhere"), "");
  EXPECT_TRUE(log.Mentions("MISSING LANG: sectionName=Nowhere -> "));
  EXPECT_EQ(texts->GetString("Blank"), "");
  // A text that is only a marker becomes a single space and must not be trimmed away.
  EXPECT_EQ(texts->GetStringWithSpaces("Space"), " ");
}

TEST_F(Holders, AnyDeviceLanguageLoadsTheEnglishCatalogueWithTheKeysTheGameAsks) {
  // The language is forced only while the controller is being created, which is when it reads it,
  // and is cleared at once so that the rest runs on the real device setting.
  engine::Device::SetLanguageOverride("pl-PL");
  LanguageController* texts = LanguageController::Instance();
  engine::Device::SetLanguageOverride(std::nullopt);
  EXPECT_EQ(texts->GetSystemLanguageAsString(), "English");
  EXPECT_TRUE(log.Mentions("Język w którym wyświetlamy teksty: English"));
  // These keys are looked up by string, so a misspelt or deleted one would only show up as an
  // empty label on screen; here it fails with its name.
  for (const char* key :
       {"ModeName_PunchThem", "ModeName_FlamingFists", "ModeName_Bombs", "WorldBegin_Level", "GameRoom_Level",
        "GameRoom_HostageText", "EndPanel_Level", "WinPanel_Stars", "LosePanel_NotEnoughKills",
        "Option_Title", "Options_Privacy", "Options_RateApp", "Options_OurGames", "RateApp_Label",
        "Achievement_Claimed", "UI_CabinetReward_CompletedSuffix"})
    EXPECT_NE(texts->GetString(key), "") << key;
  // World names are text keys too.
  for (const WorldData& world :
       GameModeDataManager::Instance()->GetGameModeData(GameMode::Standard)->GetWorlds())
    EXPECT_NE(texts->GetString(world.worldName), "") << world.worldName;
  EXPECT_EQ(texts->GetStringWithNewLines("ModeName_PunchThem"), "Punch\nThem");

  texts->ForceLanguage(SystemLanguage::Polish);
  EXPECT_TRUE(log.Mentions("GRA NIE WSPIERA TEGO JEZYKA"));
  // After the refused switch to Polish the texts already loaded must still answer.
  EXPECT_NE(texts->GetString("ModeName_Bombs"), "");
}

}  // namespace
