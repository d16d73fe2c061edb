/*
 * Turns the records into JSON text and back, and maps the enumerators to their names. Writing
 * starts with the three basic keys and adds those of the record. Reading goes through ParseObject
 * and then Take or TakeInt for each key, which leave the default in place when the key is absent
 * and report failure when the value has the wrong kind. One failure discards the whole record, so
 * callers never see a half-filled one.
 */
#include "services/houseads/HouseAdsRecords.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/JsonRecord.h"

namespace QuorvelAdsManager {

using Json = nlohmann::ordered_json;

namespace {

void WriteBasic(Json& j, const BasicRequestDTO& r) {
  j["applicationId"] = r.applicationId;
  j["language"] = r.language;
  j["platform"] = static_cast<int>(r.platform);
}

std::optional<Json> ParseObject(const std::string& text) {
  // The false argument turns off exceptions: malformed text gives a discarded value, which the
  // next line turns into an empty result. Valid JSON that is not an object, such as [1] or 5, is
  // refused there too.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

// False when the key is present with a value of another kind.
bool Take(const Json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  // For strings, null counts as absent and leaves the default. TakeInt has no such exception, so
  // null refuses the record there.
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Reads a whole number into Int without letting it wrap. For an int, 7 and 7.0 both give 7, while
// 7.5, 2147483648 and "7" are refused. On failure the output is left unchanged.
template <class Int>
bool TakeInt(const Json& j, const char* key, Int& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (it->is_number_integer()) {
    // The parser stores non-negative integers as unsigned and negative ones as signed. Each is
    // compared in its own type, because reading a large unsigned value as signed could turn it
    // negative and slip past the upper limit.
    if (it->is_number_unsigned()) {
      const auto v = it->get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return false;
      out = static_cast<Int>(v);
    } else {
      const auto v = it->get<std::int64_t>();
      if (v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
          v > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
        return false;
      out = static_cast<Int>(v);
    }
    return true;
  }
  if (it->is_number_float()) {
    const double d = it->get<double>();
    // Some writers send whole numbers as 7.0 or 1e3, which are accepted. The bounds of 9.0e18 lie
    // inside the 64-bit range, and they must be checked before the cast below, since converting a
    // double that does not fit is undefined behavior.
    if (!std::isfinite(d) || d != std::floor(d) || d < -9.0e18 || d > 9.0e18) return false;
    const auto whole = static_cast<std::int64_t>(d);
    if (whole < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        static_cast<double>(whole) > static_cast<double>(std::numeric_limits<Int>::max()))
      return false;
    out = static_cast<Int>(whole);
    return true;
  }
  return false;
}

}  // namespace

const char* HouseAdsAnalyticsEventName(HouseAdsAnalyticsEvent event) {
  switch (event) {
    case HouseAdsAnalyticsEvent::View:
      return "View";
    case HouseAdsAnalyticsEvent::Click:
      return "Click";
    case HouseAdsAnalyticsEvent::Close:
      return "Close";
    case HouseAdsAnalyticsEvent::TimeToClick:
      return "TimeToClick";
    case HouseAdsAnalyticsEvent::TimeToClose:
      return "TimeToClose";
    case HouseAdsAnalyticsEvent::TimeOutsideAppAfterClick:
      return "TimeOutsideAppAfterClick";
  }
  // Reached only for a number that is no enumerator. The switch has no default, so a compiler can
  // warn when a new enumerator lacks its case.
  return "";
}

// These names are also the keys of the sprite reply, so a changed spelling here means the address
// is no longer found when reading.
const char* FileNameCachedSpriteName(FileNameCachedSprite type) {
  switch (type) {
    case FileNameCachedSprite::interstitial_portrait_image_header:
      return "interstitial_portrait_image_header";
    case FileNameCachedSprite::interstitial_portrait_image_close_button:
      return "interstitial_portrait_image_close_button";
    case FileNameCachedSprite::interstitial_portrait_image_ad_button:
      return "interstitial_portrait_image_ad_button";
    case FileNameCachedSprite::interstitial_landscape_image_header:
      return "interstitial_landscape_image_header";
    case FileNameCachedSprite::interstitial_landscape_image_close_button:
      return "interstitial_landscape_image_close_button";
    case FileNameCachedSprite::interstitial_landscape_image_ad_button:
      return "interstitial_landscape_image_ad_button";
  }
  return "";
}

std::string& HouseAdsCachingSpritesManagerResponseDTO::UrlOf(FileNameCachedSprite type) {
  // as_const selects the const overload; without it the function would call itself forever.
  // Removing const again is valid because this object is not const. The type must be one of the
  // six enumerators when the result is written to, since the fallback is a constant string shared
  // by all callers.
  return const_cast<std::string&>(std::as_const(*this).UrlOf(type));
}

const std::string& HouseAdsCachingSpritesManagerResponseDTO::UrlOf(FileNameCachedSprite type) const {
  switch (type) {
    case FileNameCachedSprite::interstitial_portrait_image_header:
      return interstitial_portrait_image_header;
    case FileNameCachedSprite::interstitial_portrait_image_close_button:
      return interstitial_portrait_image_close_button;
    case FileNameCachedSprite::interstitial_portrait_image_ad_button:
      return interstitial_portrait_image_ad_button;
    case FileNameCachedSprite::interstitial_landscape_image_header:
      return interstitial_landscape_image_header;
    case FileNameCachedSprite::interstitial_landscape_image_close_button:
      return interstitial_landscape_image_close_button;
    case FileNameCachedSprite::interstitial_landscape_image_ad_button:
      return interstitial_landscape_image_ad_button;
  }
  static const std::string none;
  return none;
}

// placementId is not a parameter and stays 0 until it is assigned separately.
HouseAdDTO::HouseAdDTO(AdType adType, std::string path, std::string adURL, engine::Color adButtonColor,
                       std::string adButtonText, std::string adName)
    : adType(adType),
      path(std::move(path)),
      adURL(std::move(adURL)),
      adButtonColor(adButtonColor),
      adButtonText(std::move(adButtonText)),
      adName(std::move(adName)) {}

std::string ToJson(const BasicRequestDTO& record) {
  Json j = Json::object();
  WriteBasic(j, record);
  return j.dump();
}

// Application 7, language "en", Android, placement 2 and views 5 give
// {"applicationId":7,"language":"en","platform":1,"placement":2,"views":5}.
std::string ToJson(const HouseAdRequestDTO& record) {
  Json j = Json::object();
  WriteBasic(j, record);
  j["placement"] = record.placement;
  j["views"] = record.views;
  return j.dump();
}

std::string ToJson(const HouseAdsCachingSpritesManagerBytesRequestDTO& record) {
  Json j = Json::object();
  WriteBasic(j, record);
  j["fileType"] = static_cast<int>(record.fileType);
  return j.dump();
}

template <>
std::optional<HouseAdResponseDTO> FromJson(const std::string& text) {
  auto j = ParseObject(text);
  if (!j) return std::nullopt;
  HouseAdResponseDTO r;
  // The chain stops at the first key of the wrong kind. An absent adId stays 0, which is not the
  // -1 that HouseAdsManager takes as no advertisement.
  const bool ok = TakeInt(*j, "adId", r.adId) && TakeInt(*j, "adType", r.adType) && Take(*j, "url", r.url) &&
                  Take(*j, "clickUrl", r.clickUrl) && Take(*j, "buttonText", r.buttonText) &&
                  Take(*j, "buttonColor", r.buttonColor) && Take(*j, "url2", r.url2) &&
                  Take(*j, "clickUrl2", r.clickUrl2);
  if (!ok) return std::nullopt;
  return r;
}

template <>
std::optional<HouseAdsCachingSpritesManagerResponseDTO> FromJson(const std::string& text) {
  auto j = ParseObject(text);
  if (!j) return std::nullopt;
  HouseAdsCachingSpritesManagerResponseDTO r;
  // Relies on the enumerators running from 1 to 6 without gaps. Each number yields both the key to
  // look up and the field to fill, so the two cannot drift apart.
  for (int n = 1; n <= 6; ++n) {
    const auto type = static_cast<FileNameCachedSprite>(n);
    if (!Take(*j, FileNameCachedSpriteName(type), r.UrlOf(type))) return std::nullopt;
  }
  return r;
}

template <>
std::optional<GetAllPlacementsResponse> FromJson(const std::string& text) {
  auto j = ParseObject(text);
  if (!j) return std::nullopt;
  GetAllPlacementsResponse r;
  auto it = j->find("placements");
  // A missing list is a valid answer with no placements, whereas a list of the wrong kind, null
  // included, is refused.
  if (it == j->end()) return r;
  if (!it->is_array()) return std::nullopt;
  for (const Json& entry : *it) {
    // A single bad entry refuses the whole list, so placements are not switched on or off from a
    // partly understood reply.
    if (!entry.is_object()) return std::nullopt;
    PlacementInfo info;
    auto state = entry.find("state");
    if (state != entry.end()) {
      if (!state->is_boolean()) return std::nullopt;
      // An entry without a state keeps false and therefore counts as inactive.
      info.state = state->get<bool>();
    }
    if (!TakeInt(entry, "placement", info.placement)) return std::nullopt;
    r.placements.push_back(info);
  }
  return r;
}

std::string AnalyticsJson(int appId, const std::string& language, int placementId, const std::string& adName,
                          HouseAdsAnalyticsEvent event, float value) {
  Json j = Json::object();
  j["app_id"] = appId;
  j["language"] = language;
  j["placement_id"] = placementId;
  j["ad_name"] = adName;
  // Written as its name, unlike the enumerators in the requests, which go out as numbers.
  j["event"] = HouseAdsAnalyticsEventName(event);
  engine::JsonFieldWriter::Write(j["value"], value);
  return j.dump();
}

}  // namespace QuorvelAdsManager
