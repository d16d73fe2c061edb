#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "services/ServicesTestSupport.h"
#include "services/houseads/HouseAdServer.h"
#include "services/houseads/HouseAdsCachingSpritesManager.h"
#include "services/houseads/HouseAdsManager.h"

namespace houseadstest {

// The house-ads client against the local server, on a fresh data folder.
class HouseAdsFixture : public servicestest::ServicesFixture {
 public:
  using Type = QuorvelAdsManager::FileNameCachedSprite;
  using Sprites = QuorvelAdsManager::HouseAdsCachingSpritesManager;

  HouseAdsFixture() {
    engine::RunConfig::Set("houseads.server_url", server.Url());
    engine::RunConfig::Set("houseads.analytics_url", server.Url() + "analytics/");
  }

  QuorvelAdsManager::HouseAdsManager* Start() {
    QuorvelAdsManager::HouseAdsManager* manager = QuorvelAdsManager::HouseAdsManager::instance();
    manager->InitializeHouseAdsManager(45);
    return manager;
  }
  // Frames that do not move the clock, until the network has answered.
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      world.Frames(1, 0.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Real seconds pass in frames of 0.1 s.
  void Seconds(float seconds) { world.Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

  static std::string Name(Type type) { return QuorvelAdsManager::FileNameCachedSpriteName(type); }
  // The list answer naming each frame image at /frames/<member name>.png; `blank` is left empty.
  std::string SpritesList(std::optional<Type> blank = std::nullopt, const std::string& scheme = "") {
    std::string body = "{";
    for (Type type : Sprites::ALL_TYPES) {
      if (body.size() > 1) body += ",";
      const std::string url =
          blank == type ? "" : (scheme.empty() ? server.Url() : scheme) + "frames/" + Name(type) + ".png";
      body += "\"" + Name(type) + "\":\"" + url + "\"";
    }
    return body + "}";
  }
  // The server holds a whole set: each image one flat colour, told apart by its size.
  void ServeFrames(Uint32 rgba = 0x2DA05AFF) {
    int n = 0;
    for (Type type : Sprites::ALL_TYPES) {
      ++n;
      frames[type] = MakePng(20 + n, 10 + n, rgba);
    }
    for (auto& [type, png] : frames) server.SetFrame(Name(type) + ".png", {200, png});
  }
  std::filesystem::path FramePath(Type type) const {
    return folder.path / "45" / "en" / (Name(type) + ".png");
  }
  bool AnyFrameOnDisk() const {
    for (Type type : Sprites::ALL_TYPES)
      if (std::filesystem::exists(FramePath(type))) return true;
    return false;
  }
  bool SpritesSettled() {
    Sprites* sprites = Sprites::instance();
    return sprites->LiveJsonRequests().empty() && sprites->LiveBytesRequests().empty();
  }

  HouseAdServer server;
  std::map<Type, std::string> frames;
};

}  // namespace houseadstest
