/*
 * Defines the enumerations and plain records exchanged with the server, along with the functions
 * that convert them to and from JSON. Request records share a common base with application,
 * language and platform. Reply records start from defaults that remain wherever a key is absent.
 * HouseAdDTO stands apart from these: it is the form in which an advertisement reaches the game,
 * with no JSON conversion here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace QuorvelAdsManager {

// The numbers are sent to the server and stored in the cache files.
enum class Placement : int {
  NON = 0,
  MAIN_MENU_BANNER = 1,
  OPTIONS_BANNER = 2,
  FULL_SCREEN_START = 3,
  FULL_SCREEN_BETTWEEN_LEVELS = 4
};
// Starts at 1, so a value-initialized AdType is 0 and equals no enumerator. The same holds for
// PlatformType and FileNameCachedSprite below.
enum class AdType : int {
  Banner = 1,
  InterstitialPortrait = 2,
  InterstitialLandscape = 3,
  FullScreenPortraitVideo = 4,
  FullScreenLandscapeVideo = 5,
  WindowedPortraitVideo = 6,
  WindowedLandscapeVideo = 7,
  VideoAndGame = 8
};
enum class PlatformType : int { Android = 1, IOS = 2 };
enum class HouseAdsAnalyticsEvent : int {
  View = 0,
  Click = 1,
  Close = 2,
  TimeToClick = 3,
  TimeToClose = 4,
  TimeOutsideAppAfterClick = 5
};
// The names serve as JSON keys and the numbers go out as fileType. The numbers must stay
// consecutive, because the sprite reply is read by counting from 1 to 6.
enum class FileNameCachedSprite : int {
  interstitial_portrait_image_header = 1,
  interstitial_portrait_image_close_button = 2,
  interstitial_portrait_image_ad_button = 3,
  interstitial_landscape_image_header = 4,
  interstitial_landscape_image_close_button = 5,
  interstitial_landscape_image_ad_button = 6
};

const char* HouseAdsAnalyticsEventName(HouseAdsAnalyticsEvent event);
const char* FileNameCachedSpriteName(FileNameCachedSprite type);

struct BasicRequestDTO {
  int applicationId = 0;
  std::string language;
  PlatformType platform{};
};

struct HouseAdRequestDTO : BasicRequestDTO {
  int placement = 0;
  // The show counter of the placement when the request was made. It is also part of what tells two
  // requests apart.
  std::uint64_t views = 0;
};

struct HouseAdsCachingSpritesManagerBytesRequestDTO : BasicRequestDTO {
  FileNameCachedSprite fileType{};
};

struct HouseAdResponseDTO {
  // Signed, because -1 is the answer for no advertisement.
  std::int64_t adId = 0;
  // Kept as a plain number, so a type unknown to AdType still reads and can be judged later.
  int adType = 0;
  std::string url;
  std::string clickUrl;
  std::string buttonText;
  std::string buttonColor;
  // The file at this second address is used only when adType is VideoAndGame.
  std::string url2;
  std::string clickUrl2;
};

struct HouseAdsCachingSpritesManagerResponseDTO {
  std::string interstitial_portrait_image_header;
  std::string interstitial_portrait_image_close_button;
  std::string interstitial_portrait_image_ad_button;
  std::string interstitial_landscape_image_header;
  std::string interstitial_landscape_image_close_button;
  std::string interstitial_landscape_image_ad_button;

  const std::string& UrlOf(FileNameCachedSprite type) const;
  std::string& UrlOf(FileNameCachedSprite type);
};

struct PlacementInfo {
  bool state = false;
  int placement = 0;
};

struct GetAllPlacementsResponse {
  std::vector<PlacementInfo> placements;
};

struct OutputBytesDTO {
  std::string bytes;
};

// The advertisement the cache hands to the views.
struct HouseAdDTO {
  HouseAdDTO() = default;
  HouseAdDTO(AdType adType, std::string path, std::string adURL, engine::Color adButtonColor,
             std::string adButtonText, std::string adName);
  AdType adType{};
  std::string path;
  std::string adURL;
  engine::Color adButtonColor{};
  std::string adButtonText;
  std::string adName;
  int placementId = 0;
};

// One JSON object per record, keys in declaration order, no white space. Reading fills the keys present
// and ignores the others; text that is no JSON object, or a present key of the wrong kind, reads nothing.
std::string ToJson(const BasicRequestDTO& record);
// The overload is chosen by the static type: a derived record passed through a BasicRequestDTO
// reference would be written without its own keys.
std::string ToJson(const HouseAdRequestDTO& record);
std::string ToJson(const HouseAdsCachingSpritesManagerBytesRequestDTO& record);
// Has no general definition here, only the three specializations below. They are declared in the
// header so that each use picks them instead of instantiating the general form.
template <class T>
std::optional<T> FromJson(const std::string& text);
template <>
std::optional<HouseAdResponseDTO> FromJson(const std::string& text);
template <>
std::optional<HouseAdsCachingSpritesManagerResponseDTO> FromJson(const std::string& text);
template <>
std::optional<GetAllPlacementsResponse> FromJson(const std::string& text);

// The analytics record: "app_id", "language", "placement_id", "ad_name", "event", "value".
std::string AnalyticsJson(int appId, const std::string& language, int placementId, const std::string& adName,
                          HouseAdsAnalyticsEvent event, float value);

}  // namespace QuorvelAdsManager
