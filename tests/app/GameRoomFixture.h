#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/GeoIpServer.h"
#include "app/RealTimeFrames.h"
#include "core/levels/GameProgress.h"
#include "core/save/DES.h"
#include "core/save/EncryptedFile.h"
#include "core/save/UserPreferences.h"
#include "engine/input/Input.h"
#include "engine/platform/Json.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/RunConfig.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/UiScreen.h"
#include "gameplay/room/GameController.h"
#include "meta/achievements/MissingRecordLine.h"
#include "services/analytics/AnalyticsServices.h"

// The whole game in this process, booted as a player starts it (with --play), on a data folder on disk,
// played through the pointer on a 1080x1920 canvas whose level camera shows 12 m of height.
class GameRoomRun : public ::testing::Test {
 protected:
  static constexpr float PIXELS_PER_METRE = 160.0f;

  GameRoomRun() {
    engine::UiScreen::SetSizeOverride(1080, 1920);
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    engine::RunConfig::Set("consent.geoip_url", geoIp.Url());
    engine::RunConfig::Set("ads.delay_s", "0");
    // Views that draw into textures make them when they are created, so the renderer comes first.
    graphics = engine::Graphics::Init(true, 1080, 1920, "game room");
  }
  ~GameRoomRun() override {
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.scene.Roots()))
      world.scene.DestroyNow(root);
    Game::Stop();
    if (graphics) engine::Graphics::Shutdown();
  }

  // The frame as a phone-sized PNG in the build folder, for a look.
  void Picture(const std::string& name) {
    ASSERT_TRUE(graphics);
    const std::filesystem::path folder = std::filesystem::path(TS_BINARY_DIR) / "room-shots";
    std::filesystem::create_directories(folder);
    engine::Graphics::RenderFrame(world.scene);
    ASSERT_TRUE(engine::Graphics::SavePng((folder / (name + ".png")).string()));
  }

  // Boots into the level ("Gun:1:3") and runs until its controller has played its first frame.
  void Play(const std::string& choice) {
    engine::LaunchOptions options;
    options.headless = true;
    options.play = choice;
    ASSERT_TRUE(Game::Start(world.scene, options));
    ASSERT_TRUE(FramesUntil([this] { return InLevel(); })) << "never reached the level of " << choice;
    world.Frames(2);
  }
  bool InLevel() const {
    return engine::SceneManager::ActiveSceneName() == "GameRoom" && Controller() &&
           !Controller()->isGameExiting;
  }
  GameController* Controller() const { return world.scene.FindObjectOfType<GameController>(); }

  bool FramesUntil(const std::function<bool()>& done, int limit = 3000) {
    return FramesUntilInRealTime(world, done, limit);
  }
  // A level change through the loading canvas: frames until the new level's controller runs.
  bool NextLevelLoaded(int absoluteLevelId) {
    return FramesUntil(
        [this, absoluteLevelId] { return InLevel() && Controller()->CurrentLevelID() == absoluteLevelId; });
  }

  static engine::Vec2 Screen(engine::Vec2 at) {
    return {540.0f + at.x * PIXELS_PER_METRE, 960.0f - at.y * PIXELS_PER_METRE};
  }
  // A press, a drag to `aim` (world metres) and a release there.
  void Drag(engine::Vec2 press, engine::Vec2 aim) {
    engine::Input::QueuePointerDown(Screen(press));
    world.Frames(1);
    engine::Input::QueuePointerMove(Screen(aim));
    world.Frames(2);
    engine::Input::QueuePointerUp(Screen(aim));
    world.Frames(1);
  }
  void Tap(engine::Vec2 canvasPixels) {
    engine::Input::QueuePointerDown(canvasPixels);
    world.Frames(1);
    engine::Input::QueuePointerUp(canvasPixels);
    world.Frames(1);
  }

  // The error lines a fault would log; the achievements' missed look-ups are expected in every run.
  std::vector<std::string> FaultLines() const {
    std::vector<std::string> faults;
    for (const auto& [level, line] : log.lines)
      if (level == engine::LogLevel::Error && !IsMissingRecordError(line)) faults.push_back(line);
    return faults;
  }

  PlayerData& Record() const { return UserPreferences::Instance()->playerData; }
  // The player record as the game last wrote it.
  PlayerData RecordOnDisk() const {
    const auto json = DES::DecryptFromBase64(ReadFile("userPreferences.dat"), UserPreferences::DESKey);
    return UserPreferences::FromJson(json.value_or("")).value_or(PlayerData{});
  }
  // A record left by an earlier run, read by the next boot.
  void WriteRecord(const PlayerData& record) const {
    std::ofstream(folder.path / "userPreferences.dat")
        << DES::EncryptToBase64(UserPreferences::ToJson(record), UserPreferences::DESKey);
  }
  // A mode's progress file, decrypted.
  engine::OrderedJson ProgressOnDisk(GameMode mode) const {
    const std::string name = "pgrs_" + std::to_string(static_cast<int>(mode)) + ".bin";
    return engine::ParseJson(EncryptedFile::ReadFile(name).value_or("")).value_or(engine::OrderedJson());
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(folder.path / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<engine::OrderedJson> AnalyticsLines() const {
    std::vector<engine::OrderedJson> lines;
    std::istringstream file(ReadFile(AnalyticsRecorder::FILE_NAME));
    for (std::string line; std::getline(file, line);)
      lines.push_back(engine::ParseJson(line).value_or(engine::OrderedJson()));
    return lines;
  }

  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  GeoIp geoIp{200, R"({"country_code":"US"})"};
  enginetest::SceneFixture world;
  bool graphics = false;
};
