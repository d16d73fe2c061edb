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

#include "core/save/DES.h"
#include "core/save/UserPreferences.h"
#include "engine/platform/Json.h"

namespace fs = std::filesystem;

namespace {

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
    dir = fs::temp_directory_path() / ("ts_boot_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~BootRun() override { fs::remove_all(dir); }

  // The scene names the run wrote to standard output.
  std::string Run(const std::string& args) {
    const std::string command = std::string(TS_GAME_EXE) +
                                " --headless --frames 300 --config ads.delay_s=0 --data-dir " +
                                (dir / "data").string() + " " + args + " >" + (dir / "stdout.txt").string() +
                                " 2>" + (dir / "stderr.txt").string();
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadText(dir / "stderr.txt");
    return ReadText(dir / "stdout.txt");
  }
  PlayerData Record() {
    const auto json =
        DES::DecryptFromBase64(ReadText(dir / "data" / "userPreferences.dat"), UserPreferences::DESKey);
    EXPECT_TRUE(json.has_value());
    return UserPreferences::FromJson(json.value_or("")).value_or(PlayerData{});
  }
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
  std::thread serving([&geoIp] { geoIp.listen_after_bind(); });
  while (!geoIp.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::string config = "--config consent.geoip_url=http://127.0.0.1:" + std::to_string(port) + "/";

  EXPECT_EQ(Run(config), "GameRoom\n");
  PlayerData first = Record();
  EXPECT_EQ(first.gameRuns, 1);
  EXPECT_TRUE(first.RODOAccepted) << "the ad service answered the adapter's start";
  EXPECT_EQ(first.equipedSkinId, "Default");
  for (int mode = 1; mode <= 3; ++mode)
    EXPECT_TRUE(fs::exists(dir / "data" / ("pgrs_" + std::to_string(mode) + ".bin"))) << mode;
  EXPECT_FALSE(Settings().contains("cons")) << "no question where none is needed";

  EXPECT_EQ(Run(config), "MainMenu\n");
  EXPECT_EQ(Record().gameRuns, 2);
  geoIp.stop();
  serving.join();
}

TEST_F(BootRun, WithoutTheCountryThePlayerIsAskedAndTheAnswerIsKept) {
  EXPECT_EQ(Run(""), "") << "the question waits for the player";
  EXPECT_EQ(Record().gameRuns, 1);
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
  EXPECT_EQ(Run("--play Gun:9:9"), "MainMenu\n") << "a level that does not exist leaves the usual end";
  EXPECT_NE(ReadText(dir / "stderr.txt").find("--play: Gun has no level 9 in world 9"), std::string::npos);
}

}  // namespace
