#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "services/promo/LittleRecords.h"
#include "services/promo/PromoRecords.h"

namespace NetworkAds {

class WatchedAdsSerializer;

// Asks the promotion service once per run for a start-of-game and a special promotion, and turns each
// answer the player has not clicked before into its panel or banner.
class NetworkAdsManager : public engine::Component, public LittleRequester::ILittleReceiver {
 public:
  static constexpr const char* SERVER_URL_KEY = "promo.server_url";

  std::string adsServerAddress;
  engine::Ref<WatchedAdsSerializer> watchedAdsSerializer;
  int platformId = -1;

  void OnCreate() override;
  void OnFirstFrame() override;

  void CreateDependecies();
  void SetPlatformId();
  void DownloadOnStartGameAd();
  void DonwloadSpecialGameAd();
  std::string CreateDownloadAdURL(AdType adType, int value) const;
  void OnMessageReceived(LittleRequester::LittleResponse response) override;
  void ParseReceivedResponse(const LittleRequester::LittleResponse& response);
  static std::optional<AdJson> ParseAdJson(const std::string& data);

 private:
  void Request(AdType adType);
  static int PlatformIdOf(bool iPhone);
};

// Makes the view a promotion asks for.
class AdsCreator {
 public:
  static constexpr const char* FULL_SCREEN_TEMPLATE = "Prefabs/UI/Promo/UI_FullScreenAd";

  static void CreateAdFromJson(const AdJson& adJson);
  static void CreateFullScreenAd(const AdJson& adJson);
  static void CreateSpecialBannerAd(const AdJson& adJson);
  static engine::GameObject* CreateBuiltInTemplate(const std::string& name);
};

}  // namespace NetworkAds
