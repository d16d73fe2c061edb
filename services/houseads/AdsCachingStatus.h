/*
 * Typed access to a small settings file that records what a placement has cached. The named
 * getters and setters all pass through ReadKey, ReadStringKey and WriteKey, which pair a key with
 * the one section. Each setter is a separate file write, so a change of several values is not one
 * step, and a reader between two calls can see old and new values mixed.
 */
#pragma once

#include <string>

#include "engine/scene/Math.h"

namespace QuorvelAdsManager {

// The status file of one placement's cache: one section "status" of key=value entries.
class AdsCachingStatus {
 public:
  // `path` is the placement folder; a missing status file is created with the new-file values.
  explicit AdsCachingStatus(const std::string& path);

  // Exactly 1 counts as true; 0, 2 or text such as "yes" all read as false.
  bool IsTmpReady() const { return ReadKey(isTmpReadyKey) == 1; }
  void SetIsTmpReady(bool value) { WriteKey(isTmpReadyKey, value ? 1 : 0); }
  bool IsAdCached() const { return ReadKey(isAdCachedKey) == 1; }
  void SetIsAdCached(bool value) { WriteKey(isAdCachedKey, value ? 1 : 0); }
  int CachedAdType() const { return ReadKey(cachedAdTypeKey); }
  void SetCachedAdType(int value) { WriteKey(cachedAdTypeKey, value); }
  std::string AdURL() const { return ReadStringKey(adUrlKey); }
  void SetAdURL(const std::string& value) { WriteKey(adUrlKey, value); }
  std::string ButtonText() const { return ReadStringKey(buttonTextKey); }
  void SetButtonText(const std::string& value) { WriteKey(buttonTextKey, value); }
  std::string AdName() const { return ReadStringKey(adNameKey); }
  void SetAdName(const std::string& value) { WriteKey(adNameKey, value); }
  // Text that is no colour reads as transparent black.
  engine::Color ButtonColor() const;
  void SetButtonColor(const engine::Color& color);

  // A result of 0 may be a stored 0 or a value that could not be read.
  int ReadKey(const std::string& key) const;
  std::string ReadStringKey(const std::string& key) const;
  void WriteKey(const std::string& key, int value);
  void WriteKey(const std::string& key, const std::string& value);
  bool Exists() const;

  const std::string& Path() const { return path; }

  // These names are the on-disk format: renaming one cuts off the values already saved under it.
  static constexpr const char* section = "status";
  static constexpr const char* isTmpReadyKey = "tmp_ready";
  static constexpr const char* isAdCachedKey = "is_ad_cached";
  static constexpr const char* cachedAdTypeKey = "cached_ad_type";
  static constexpr const char* adUrlKey = "ad_url";
  static constexpr const char* buttonColorKey = "button_color";
  static constexpr const char* buttonTextKey = "button_text";
  static constexpr const char* adNameKey = "ad_name";

 private:
  void CreateAndInitializeStatusFile();

  // The status file itself, not the folder given to the constructor.
  std::string path;
};

}  // namespace QuorvelAdsManager
