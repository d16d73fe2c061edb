#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/boot/BackManager.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueSettings.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/RunConfig.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/UiScreen.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsRegistration.h"
#include "services/consent/ConsentRegistration.h"
#include "services/consent/UserConsentManager.h"

namespace servicestest {

// A geo-IP service on a local port: answers its root path with `reply` after `delay`.
class GeoIpServer {
 public:
  explicit GeoIpServer(std::string reply, std::chrono::milliseconds delay = std::chrono::milliseconds(0))
      : reply_(std::move(reply)), delay_(delay) {
    server_.Get("/", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      std::this_thread::sleep_for(delay_);
      response.set_content(reply_, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that comes before the listen loop has started would leave that loop running for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~GeoIpServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::atomic<int> requests{0};

 private:
  httplib::Server server_;
  std::string reply_;
  std::chrono::milliseconds delay_;
  int port_ = 0;
  std::thread thread_;
};

// A fresh data folder, settings, scene with a 1080x1920 interface screen, and services per test.
class ServicesFixture : public ::testing::Test {
 public:
  ServicesFixture() {
    engine::Device::SetRecordUrlsOnly(true);
    engine::Device::SetLanguageOverride(std::string("en-US"));
    engine::UiScreen::SetSizeOverride(1080, 1920);
    world.loop.sampleInput = [] { engine::Input::BeginFrame(); };
    RegisterConsentComponents(engine::ComponentRegistry::Instance());
    RegisterAdsComponents(engine::ComponentRegistry::Instance());
  }

  void Frames(int n) { world.Frames(n); }
  // Frames until `done` holds (the worker and HTTP threads answer in real time); false after `limit`.
  bool FramesUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::AdMediationService::WaitIdle();
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // The worker's answers, then the frames that hand them over and act on them.
  void Settle(int frames = 3) {
    for (int i = 0; i < frames; ++i) {
      engine::AdMediationService::WaitIdle();
      Frames(1);
    }
  }
  static engine::Vec2 At(engine::Vec2 ui) { return {540.0f + ui.x, 960.0f - ui.y}; }
  void TapCanvas(engine::Vec2 canvasPixels) {
    engine::Input::QueuePointerDown(canvasPixels);
    Frames(1);
    engine::Input::QueuePointerUp(canvasPixels);
    Frames(1);
  }

  engine::test::TempDataFolder folder;
  engine::test::LogCapture log;
  enginetest::SceneFixture world;
};

}  // namespace servicestest
