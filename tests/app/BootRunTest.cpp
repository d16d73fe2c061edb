/*
 * Checks the boot from both sides of the process boundary. The first fixture launches the game
 * executable through the shell and judges a run by its standard output, its exit status and the
 * files it leaves. Several runs in one test share a data folder, so what one start saves decides
 * where the next one ends. The second fixture loads the boot scene inside the test process, where
 * single frames, mixer levels and the analytics log can be watched. There the files must be
 * written before the scene is started.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GeoIpServer.h"
#include "core/save/DES.h"
#include "core/save/UserPreferences.h"
#include "engine/platform/Json.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a run that left no file shows up as a
// failed comparison in the test and not as an exception.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game started as a player would, headless, on one data folder across runs.
class BootRun : public ::testing::Test {
 protected:
  BootRun() {
    // The process id and the test name together keep tests that run at the same time apart.
    // Clearing the folder first matters because process ids are reused and an earlier crash may
    // have left files that would make a first start look like a later one.
    dir = fs::temp_directory_path() / ("ts_boot_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~BootRun() override { fs::remove_all(dir); }

  // The scene names the run wrote to standard output. Headless frames are cheap (none is drawn) while the
  // geo-IP answer comes in wall time: the run is long enough (about half a second) for it to arrive.
  std::string Run(const std::string& args) {
    // The data folder is the same on each call, while both output files lie beside it and are
    // overwritten, so the returned text belongs to the latest run alone.
    const std::string command = std::string(TS_GAME_EXE) +
                                " --headless --frames 20000 --config ads.delay_s=0 --data-dir " +
                                (dir / "data").string() + " " + args + " >" + (dir / "stdout.txt").string() +
                                " 2>" + (dir / "stderr.txt").string();
    // The result of std::system is a wait status and not an exit code: WEXITSTATUS has a meaning
    // only once WIFEXITED holds. An expectation, unlike an assertion, lets the function go on and
    // return the output.
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadText(dir / "stderr.txt");
    return ReadText(dir / "stdout.txt");
  }
  // Reads the saved player record back through the game's own decryption and parser. A failed
  // decryption is reported here; text that decrypts but does not parse gives a default record,
  // which only the caller's field checks can notice.
  PlayerData Record() {
    const auto json =
        DES::DecryptFromBase64(ReadText(dir / "data" / "userPreferences.dat"), UserPreferences::DESKey);
    EXPECT_TRUE(json.has_value());
    return UserPreferences::FromJson(json.value_or("")).value_or(PlayerData{});
  }
  // An absent or unreadable settings file counts as an empty object, so looking for a key works
  // even when the run stored nothing.
  engine::OrderedJson Settings() {
    return engine::ParseJson(ReadText(dir / "data" / "settings.json"))
        .value_or(engine::OrderedJson::object());
  }

  fs::path dir;
};

TEST_F(BootRun, AFreshStartOpensTheFirstLevelAndTheNextTheMenu) {
  httplib::Server geoIp;
  geoIp.Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"country_code":"US"})", "application/json");
  });
  const int port = geoIp.bind_to_any_port("127.0.0.1");
  // The port is already bound and known before this thread starts, so the address can be built
  // from it. The wait below keeps the game from starting before the server is running.
  std::thread serving([&geoIp] { geoIp.listen_after_bind(); });
  while (!geoIp.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::string config = "--config consent.geoip_url=http://127.0.0.1:" + std::to_string(port) + "/";

  EXPECT_EQ(Run(config), "GameRoom\n");
  const std::string reports = ReadText(dir / "data" / "analytics.log");
  // This is a plain text search in the log, so the order of the keys and the lack of spaces count
  // as well as the values.
  EXPECT_NE(
      reports.find(
          R"("event":"stage_start","parameters":{"stage_number":1,"stage_name":"stage_1","stage_count":1,)"
          R"("level_number":1,"level_name":"Level_1","level_count":1,"level_diff":"normal",)"
          R"("level_type":"Standard","game_mode":"standard"})"),
      std::string::npos)
      << "the first level of Standard is played\n"
      << reports;
  PlayerData first = Record();
  EXPECT_EQ(first.gameRuns, 1);
  EXPECT_TRUE(first.RODOAccepted) << "the ad service answered the adapter's start";
  EXPECT_EQ(first.equipedSkinId, "Default");
  for (int mode = 1; mode <= 3; ++mode)
    EXPECT_TRUE(fs::exists(dir / "data" / ("pgrs_" + std::to_string(mode) + ".bin"))) << mode;
  // The key is the one that holds the player's stored consent answer, as the test with the accept
  // button shows.
  EXPECT_FALSE(Settings().contains("cons")) << "no question where none is needed";

  EXPECT_EQ(Run(config), "MainMenu\n");
  EXPECT_EQ(Record().gameRuns, 2);
  // Stopping the server makes the listening call return, without which the join would wait
  // forever. The checks above are expectations because a fatal one would leave the test with the
  // thread still joinable, and destroying such a thread ends the process.
  geoIp.stop();
  serving.join();
}

TEST_F(BootRun, OfflineTheCountryIsUnknownSoThePlayerIsAsked) {
  // The service would answer with a country here too, so the empty output comes from the offline
  // option and not from a missing reply.
  GeoIp geoIp(200, R"({"country_code":"US"})");
  EXPECT_EQ(Run(geoIp.Config() + " --offline"), "") << "the question waits for the player";
  EXPECT_NE(ReadText(dir / "data" / "log.txt").find("No internet connection: the country is unknown"),
            std::string::npos);
  EXPECT_EQ(Run(geoIp.Config()), "MainMenu\n") << "online the same service needs no question";
}

TEST_F(BootRun, AFailedCountryRequestIsLoggedWithItsReason) {
  GeoIp geoIp(503, "busy");
  EXPECT_EQ(Run(geoIp.Config()), "");
  EXPECT_NE(ReadText(dir / "data" / "log.txt").find("The country request failed: HTTP status 503"),
            std::string::npos);
}

TEST_F(BootRun, WithoutTheCountryThePlayerIsAskedAndTheAnswerIsKept) {
  EXPECT_EQ(Run(""), "") << "the question waits for the player";
  // The start is counted although the question was never answered. That is why the next run, once
  // the answer is given, ends in the menu and not in the first level.
  EXPECT_EQ(Record().gameRuns, 1);
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before the next run reads it.
  std::ofstream(dir / "accept.txt")
      << "# the accept button of the consent pop-up\n120 down 540 1452\n122 up 540 1452\n";
  EXPECT_EQ(Run("--input-script " + (dir / "accept.txt").string()), "MainMenu\n");
  EXPECT_EQ(Settings().value("cons", 0), 1);
  EXPECT_EQ(Run(""), "MainMenu\n") << "a stored answer is not asked again";
}

}  // namespace

namespace {

TEST_F(BootRun, PlayOptionEndsTheBootInTheAskedLevel) {
  std::ofstream(dir / "accept.txt") << "120 down 540 1452\n122 up 540 1452\n";
  const std::string accept = "--input-script " + (dir / "accept.txt").string();
  EXPECT_EQ(Run(accept), "GameRoom\n");
  // A second start would open the menu; the option takes the run to the level instead.
  EXPECT_EQ(Run("--play Gun:2:3"), "GameRoom\n");
}

}  // namespace

#include "app/GameRegistration.h"
#include "core/CoreRegistration.h"
#include "core/boot/BackManager.h"
#include "core/boot/LoadingSceneController.h"
#include "core/levels/GameModeDataManager.h"
#include "core/levels/GameProgress.h"
#include "core/save/Globals.h"
#include "core/text/LanguageController.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/KeyValueSettings.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/RunConfig.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/services/AdMediationService.h"
#include "meta/skins/SkinsManager.h"
#include "meta/skins/SkinsRegistration.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsRegistration.h"
#include "services/ads/AppLovinAdsController.h"
#include "services/analytics/AnalyticsRegistration.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/consent/ConsentRegistration.h"
#include "services/consent/UserConsentManager.h"

namespace {

// The boot scene of the data folder run in this process, on a data folder of files written beforehand.
class BootScene : public ::testing::Test {
 protected:
  // The fixture's members are built before this body, so the temporary data folder is in place
  // when the data layer is installed. The boot reaches consent, skins and ads through function
  // slots, which are filled here before a test loads the scene.
  BootScene() {
    engine::RunConfig::Set("ads.delay_s", "0");
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    RegisterGameComponents(registry);
    engine::InstallDataLayer();
    LoadingSceneController::services->handleConsent = [](std::function<void()> onConfirmed) {
      UserConsentManager::Instance().HandleGdpr(std::move(onConfirmed));
    };
    LoadingSceneController::services->createSkinsManager = [] { Skins::SkinsManager::Instance(); };
    // The adapter is looked up when the boot calls this, because no scene has been loaded yet at
    // this point. A scene without one is passed over silently.
    LoadingSceneController::services->initializeAdsAdapter = [] {
      if (auto* adapter = engine::Scene::Current()->FindObjectOfType<AppLovinAdsController>())
        adapter->Initialize();
    };
  }

  // Encrypts with the same key that the record is read with. Call it before Start, so that the
  // boot finds the record.
  void WriteRecord(const PlayerData& record) {
    std::ofstream(folder.path / "userPreferences.dat")
        << DES::EncryptToBase64(UserPreferences::ToJson(record), UserPreferences::DESKey);
  }
  // The settings live in process-wide state, so the reload after the write is needed for the new
  // file to count.
  void WriteSettings(const std::string& json) {
    std::ofstream(folder.path / "settings.json") << json;
    engine::KeyValueSettings::Reload();
  }
  void Start() { ASSERT_TRUE(engine::SceneManager::LoadSceneNow(world.scene, "Boot")); }
  // Frames until `done` holds; the worker and HTTP threads answer in real time.
  bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
    // The condition is tested before each frame, so one that already holds costs no frame. With
    // the default limit the sleeps alone give the threads at least 0.6 s. The test after the loop
    // covers what the last frame changed.
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine::AdMediationService::WaitIdle();
      world.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  static float Parameter(const char* name) {
    // The start value is neither of the two levels the tests compare with, 0 and -80 dB, so it
    // cannot pass for a reading.
    float db = 1.0f;
    EXPECT_TRUE(engine::AudioMixer::GetFloat(name, db)) << name;
    return db;
  }
  // The file is read again on each call, so a polled condition sees the lines written since the
  // last frame.
  std::vector<engine::OrderedJson> AnalyticsLines() const {
    std::vector<engine::OrderedJson> lines;
    std::istringstream file(ReadText(folder.path / AnalyticsRecorder::FILE_NAME));
    for (std::string line; std::getline(file, line);)
      lines.push_back(engine::ParseJson(line).value_or(engine::OrderedJson()));
    return lines;
  }

  // Members are destroyed in reverse order: the scene goes first, while the data folder still
  // exists.
  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
};

struct SavedOptions {
  bool sound, music;
};

class BootWithSavedOptions : public BootScene, public ::testing::WithParamInterface<SavedOptions> {};

TEST_P(BootWithSavedOptions, HoldFromTheHubsFirstFrame) {
  const SavedOptions c = GetParam();
  PlayerData record;
  // A record with earlier runs makes this a returning player, whose boot leads to the hub and not
  // to the first level.
  record.gameRuns = 3;
  record.sound = c.sound;
  record.music = c.music;
  WriteRecord(record);
  Start();
  // Each frame from the first is checked, so even one frame at the wrong volume fails. The
  // comparison is exact, which also rules out a fade. With sound on and music off, effects must
  // read 0 dB and music -80 dB throughout.
  for (int frame = 1; frame <= 90; ++frame) {
    world.Frames(1);
    ASSERT_EQ(Parameter("MusicVolume"), c.music ? 0.0f : -80.0f) << "frame " << frame;
    ASSERT_EQ(Parameter("EffectsVolume"), c.sound ? 0.0f : -80.0f) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(SoundAndMusic, BootWithSavedOptions,
                         ::testing::Values(SavedOptions{true, false}, SavedOptions{false, true},
                                           SavedOptions{false, false}),
                         [](const ::testing::TestParamInfo<SavedOptions>& info) {
                           // Builds the readable test name: sound on with music off gives
                           // SoundOnMusicOff.
                           return std::string(info.param.sound ? "SoundOn" : "SoundOff") +
                                  (info.param.music ? "MusicOn" : "MusicOff");
                         });

TEST_F(BootScene, TheAnalyticsFrontsReportActivationAndAdRevenue) {
  // A stored answer keeps the boot from stopping at the consent question, which nobody would
  // answer here.
  WriteSettings(R"({"cons":1})");
  Start();
  ASSERT_TRUE(
      FramesUntil([] { return AdsController::Instance() && AdsController::Instance()->IsInitialized(); }));
  AdsController::Instance()->ShowBannerAd();
  // Gives the first purchase line of this service, or null while there is none, so the same
  // function serves for waiting and for reading the result.
  auto purchase = [this] {
    for (const auto& line : AnalyticsLines())
      if (line.value("service", "") == "mobile_analytics" && line.value("event", "") == "purchase")
        return line;
    return engine::OrderedJson();
  };
  ASSERT_TRUE(FramesUntil([&] { return !purchase().is_null(); }));
  const engine::OrderedJson parameters = purchase()["parameters"];
  // The ordered JSON type keeps keys as they were written, so this comparison checks their order
  // as well as their names.
  std::vector<std::string> keys;
  for (const auto& [key, value] : parameters.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"adUnitIdentifier", "currency", "networkName", "value",
                                            "location", "placement"}));
  EXPECT_EQ(parameters["currency"], "USD");
  int activations = 0;
  for (const auto& line : AnalyticsLines()) activations += line.value("event", "") == "activate_app";
  EXPECT_EQ(activations, 1);
}

}  // namespace
