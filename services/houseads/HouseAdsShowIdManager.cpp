/*
 * Counts shows per app, language and placement in a tree of nested vectors and keeps that tree as
 * JSON in the data folder. A lookup walks down the levels and adds whatever entry it does not
 * find, so reading a counter can change the tree. The manager loads the file in its constructor
 * and writes the whole tree again after an increase and after a read that yields 0.
 */
#include "services/houseads/HouseAdsShowIdManager.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace QuorvelAdsManager {

using Json = nlohmann::ordered_json;

void PlacementId::IncreaseShowIdForPlacement(int value) {
  if (value >= 0) {
    const auto add = static_cast<std::uint64_t>(value);
    // The test subtracts from the maximum because the sum itself could wrap: with showId 2 below
    // the maximum and a value of 5, the counter stops at the maximum.
    showId = showId > std::numeric_limits<std::uint64_t>::max() - add
                 ? std::numeric_limits<std::uint64_t>::max()
                 : showId + add;
  } else {
    // Widening to 64 bits before negating keeps the lowest int valid: -2147483648 becomes
    // 2147483648, which an int cannot hold. A value of -5 on a showId of 3 gives 0.
    const std::uint64_t take = static_cast<std::uint64_t>(-static_cast<std::int64_t>(value));
    showId = showId < take ? 0 : showId - take;
  }
}

PlacementId& Language::GetPlacementId(int placementId) {
  for (PlacementId& entry : placements)
    if (entry.placementId == placementId) return entry;
  // The reference points into the vector, so adding another placement later can leave it dangling.
  return placements.emplace_back(placementId, 0);
}

Language& AppId::GetLanguage(const std::string& lang) {
  for (Language& entry : languages)
    if (entry.language == lang) return entry;
  return languages.emplace_back(lang);
}

AppId& HouseAdsShowIdManagerData::GetAppId(int appId) {
  // The scan runs to the end so that a later duplicate wins, while the language and placement
  // lookups stop at their first match.
  AppId* last = nullptr;
  for (AppId& entry : appIds)
    if (entry.appId == appId) last = &entry;
  return last ? *last : appIds.emplace_back(appId);
}

std::string HouseAdsShowIdManagerData::ToJson() const {
  Json root = Json::object();
  Json& apps = root["appIds"] = Json::array();
  for (const AppId& app : appIds) {
    Json a = Json::object();
    a["appId"] = app.appId;
    // Taken after appId is set: an ordered_json object keeps its members in a vector, so adding a
    // key afterwards could move this array.
    Json& langs = a["languages"] = Json::array();
    for (const Language& lang : app.languages) {
      Json l = Json::object();
      l["language"] = lang.language;
      Json& places = l["placements"] = Json::array();
      for (const PlacementId& p : lang.placements) {
        Json e = Json::object();
        e["placementId"] = p.placementId;
        e["showId"] = p.showId;
        places.push_back(std::move(e));
      }
      langs.push_back(std::move(l));
    }
    apps.push_back(std::move(a));
  }
  return root.dump();
}

namespace {

// A missing key and a value of another type both give null, which callers treat as an empty list.
const Json* ArrayAt(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_array() ? &*it : nullptr;
}

// Leaves out as it was when the key is missing, is no integer or does not fit T, so the field's
// default of 0 stands.
template <class T>
void TakeNumber(const Json& object, const char* key, T& out) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return;
  // The parser stores integers without a minus sign as unsigned. A placementId of 3000000000 is
  // above the int maximum and is dropped here; a showId of -1 takes the other branch and fails the
  // minimum test.
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) out = static_cast<T>(v);
  } else {
    const auto v = it->get<std::int64_t>();
    if (v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
        (v < 0 || static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
      out = static_cast<T>(v);
  }
}

}  // namespace

bool HouseAdsShowIdManagerData::FromJson(const std::string& text, HouseAdsShowIdManagerData& out) {
  // The last argument turns exceptions off, so malformed text gives a discarded value to test for.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return false;
  HouseAdsShowIdManagerData data;
  if (const Json* apps = ArrayAt(root, "appIds")) {
    for (const Json& a : *apps) {
      if (!a.is_object()) continue;
      AppId app;
      TakeNumber(a, "appId", app.appId);
      if (const Json* langs = ArrayAt(a, "languages")) {
        for (const Json& l : *langs) {
          if (!l.is_object()) continue;
          Language lang;
          if (auto it = l.find("language"); it != l.end() && it->is_string())
            lang.language = it->get<std::string>();
          if (const Json* places = ArrayAt(l, "placements")) {
            for (const Json& e : *places) {
              if (!e.is_object()) continue;
              PlacementId p;
              TakeNumber(e, "placementId", p.placementId);
              TakeNumber(e, "showId", p.showId);
              lang.placements.push_back(p);
            }
          }
          app.languages.push_back(std::move(lang));
        }
      }
      data.appIds.push_back(std::move(app));
    }
  }
  // The caller's record is replaced only here, so a failed parse leaves it untouched.
  out = std::move(data);
  return true;
}

HouseAdsShowIdManager::HouseAdsShowIdManager() : savePath((engine::DataFolder::Path() / saveFile).string()) {
  LoadFromDisk();
}

void HouseAdsShowIdManager::LoadFromDisk() {
  const auto text = engine::DataFolder::ReadFile(savePath);
  // A missing, empty or single-space file means no counters yet, not damage, so it is not moved
  // aside.
  if (!text || text->empty() || *text == " ") return;
  HouseAdsShowIdManagerData loaded;
  if (HouseAdsShowIdManagerData::FromJson(*text, loaded)) {
    houseAdsShowIdManagerData = std::move(loaded);
    return;
  }
  engine::Log::Error(std::string("house-ads show counters could not be read: ") + saveFile + " kept aside");
  // The counters stay empty after this, and the next save would overwrite the unreadable file if
  // it still had its old name.
  engine::DataFolder::MoveAside(savePath, ".corrupt");
}

std::uint64_t HouseAdsShowIdManager::GetShowIdForPlacement(int appId, const std::string& lang,
                                                           int placementId) {
  const std::uint64_t showId = houseAdsShowIdManagerData.GetShowIdForPlacement(appId, lang, placementId);
  // A count of 0 may mean that the lookup has just added the entry, so the tree is written out.
  if (showId == 0) SaveToDisk();
  return showId;
}

void HouseAdsShowIdManager::IncreaseShowIdForPlacement(int appId, const std::string& lang, int placementId,
                                                       int value) {
  houseAdsShowIdManagerData.IncreaseShowIdForPlacement(appId, lang, placementId, value);
  SaveToDisk();
}

void HouseAdsShowIdManager::SaveToDisk() {
  engine::DataFolder::WriteFileAtomic(savePath, houseAdsShowIdManagerData.ToJson());
}

}  // namespace QuorvelAdsManager
