#pragma once

#include <optional>
#include <string>

#include "services/houseads/AdsCachingStatus.h"
#include "services/houseads/HouseAdsRecords.h"

namespace QuorvelAdsManager {

// One advertisement per placement on disk, in two stages: a download waits in "tmp/" and becomes the one
// in use, in "uncompressed/", only when the placement is next asked for, so what is shown is always whole.
// Every path is built from numbers and the client's own language code, never from server text.
class AdsCaching {
 public:
  AdsCaching(int appId, std::string language);
  void Initialize(int appId, std::string language);

  bool IsAdCached(int placementId);
  std::optional<HouseAdDTO> GetCachedAd(int placementId);
  void CacheAd(const HouseAdRequestDTO& request, const HouseAdResponseDTO& response, const std::string& data,
               const std::optional<std::string>& optionalData);
  void DeletePlacement(int placementId);

  std::string GetLocalizedAppPath() const;
  std::string GetPlacementPath(int placementId) const;
  std::string GetTmpPath(int placementId) const;
  std::string GetUncompressedPath(int placementId) const;

  void MoveTmpToUncompressed(int placementId);
  static bool CacheAdDataOfType(const std::string& data, int adType, const std::string& path);
  static bool CacheSprite(const std::string& data, const std::string& path);
  static bool CacheVideo(const std::string& data, const std::string& path);
  // The text between the last "/" and the last "." after it; the whole last segment when it has no ".".
  static std::string ParseAdNameFromUrl(const std::string& url);
  static void DeleteDirectory(const std::string& path);
  static void DeleteAllFilesInDirectory(const std::string& path);
  static void DeleteAllSubdirectoriesInDirectory(const std::string& path);

  int GetAppId() const { return appId; }
  const std::string& GetLanguage() const { return language; }

  static constexpr const char* SPRITE_FILE = "sprite.png";
  static constexpr const char* VIDEO_FILE = "video.mp4";

 private:
  int appId = 0;
  std::string language;
  std::optional<AdsCachingStatus> cachingStatus;
};

// Only http and https links are kept.
bool IsWebLink(const std::string& url);

}  // namespace QuorvelAdsManager
