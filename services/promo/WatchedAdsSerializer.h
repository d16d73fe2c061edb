#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/promo/PromoRecords.h"

namespace NetworkAds {

// The promotions the player has clicked, kept in "seenads.dat" so that they are never offered again.
class WatchedAdsSerializer : public engine::Component {
 public:
  static constexpr const char* FILE_NAME = "seenads.dat";

  VisitedAds visitedAds;
  std::string savePath;

  void OnCreate() override;

  void AddSeenAd(const std::string& adName);
  bool WasAdVisited(const std::string& adName) const;
  std::string ReadVisitedAds() const;
  void ConvertVisitedAdsJsonToObject(const std::string& json);
  void LoadSeenAds();
  void SaveSeenAds() const;
};

}  // namespace NetworkAds
