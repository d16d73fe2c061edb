/*
 * Holds show counters as a tree: apps hold languages, languages hold placements, and a placement
 * carries the count. A request enters at the manager, goes to its data record and is handed down
 * level by level, each finding or adding its child by key. Reading a count through these levels is
 * therefore not const. The references handed out point into vectors and hold only until an entry
 * is added beside them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QuorvelAdsManager {

class PlacementId {
 public:
  // FromJson starts from this, so a placement whose fields are missing or unusable is kept with id
  // 0 and count 0.
  PlacementId() = default;
  PlacementId(int placementId, std::uint64_t showId) : placementId(placementId), showId(showId) {}
  int GetPlacementId() const { return placementId; }
  std::uint64_t GetShowId() const { return showId; }
  // Counters never go below 0 nor wrap past the top.
  void IncreaseShowIdForPlacement(int value);

  int placementId = 0;
  std::uint64_t showId = 0;
};

class Language {
 public:
  Language() = default;
  explicit Language(std::string language) : language(std::move(language)) {}
  const std::string& GetLanguage() const { return language; }
  PlacementId& GetPlacementId(int placementId);
  std::uint64_t GetShowIdForPlacement(int placementId) { return GetPlacementId(placementId).GetShowId(); }
  void IncreaseShowIdForPlacement(int placementId, int value) {
    GetPlacementId(placementId).IncreaseShowIdForPlacement(value);
  }

  std::string language;
  std::vector<PlacementId> placements;
};

class AppId {
 public:
  AppId() = default;
  explicit AppId(int appId) : appId(appId) {}
  int GetAppId() const { return appId; }
  // The text is compared exactly, so "PL" and "pl" have separate counters.
  Language& GetLanguage(const std::string& lang);
  std::uint64_t GetShowIdForPlacement(const std::string& lang, int placementId) {
    return GetLanguage(lang).GetShowIdForPlacement(placementId);
  }
  void IncreaseShowIdForPlacement(const std::string& lang, int placementId, int value) {
    GetLanguage(lang).IncreaseShowIdForPlacement(placementId, value);
  }

  int appId = 0;
  std::vector<Language> languages;
};

class HouseAdsShowIdManagerData {
 public:
  // The last entry with that id: a file may hold two.
  AppId& GetAppId(int appId);
  std::uint64_t GetShowIdForPlacement(int appId, const std::string& lang, int placementId) {
    return GetAppId(appId).GetShowIdForPlacement(lang, placementId);
  }
  void IncreaseShowIdForPlacement(int appId, const std::string& lang, int placementId, int value) {
    GetAppId(appId).IncreaseShowIdForPlacement(lang, placementId, value);
  }

  std::string ToJson() const;
  // Nothing when the text is no such record.
  static bool FromJson(const std::string& text, HouseAdsShowIdManagerData& out);

  std::vector<AppId> appIds;
};

// The show counters the server picks the next advertisement by, written through to the data folder on
// every change.
class HouseAdsShowIdManager {
 public:
  // A bare file name, joined to the data folder's path in the constructor.
  static constexpr const char* saveFile = "HouseAdsShowIdManagerData.dat";

  HouseAdsShowIdManager();

  void LoadFromDisk();
  std::uint64_t GetShowIdForPlacement(int appId, const std::string& lang, int placementId);
  void IncreaseShowIdForPlacement(int appId, const std::string& lang, int placementId, int value);
  void SaveToDisk();

  // Lets callers look at the counters without adding entries, as the lookups by id would.
  const HouseAdsShowIdManagerData& Data() const { return houseAdsShowIdManagerData; }

 private:
  std::string savePath;
  HouseAdsShowIdManagerData houseAdsShowIdManagerData;
};

}  // namespace QuorvelAdsManager
