/*
 * Stores downloaded advertisements on disk by app, language and placement, and hands them back as
 * records. CacheAd writes the media into the tmp folder and then updates the placement's status; a
 * later GetCachedAd moves that folder into place and builds the record from the status. One status
 * object is held at a time, so these calls reopen it for their placement before reading or writing
 * flags. Folder operations take an error_code, so file system errors are not thrown as exceptions.
 */
#include "services/houseads/AdsCaching.h"

#include <filesystem>

#include "engine/data/HtmlColor.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"

namespace QuorvelAdsManager {

namespace fs = std::filesystem;

namespace {

// A path that is missing or cannot be read counts as not being a directory.
bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void CreateDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
}

// The client's own code only ever is "pl" or "en"; anything else would be a path part.
std::string SafeLanguage(std::string language) {
  // Only the letters a to z pass, so "../x" and "en-US" both become "en" and no separator or dot
  // can enter a path.
  for (char c : language)
    if (c < 'a' || c > 'z') return "en";
  return language.empty() ? "en" : language;
}

}  // namespace

bool IsWebLink(const std::string& url) {
  return engine::Device::IsOpenableUrl(url);
}

AdsCaching::AdsCaching(int appId, std::string language) {
  Initialize(appId, std::move(language));
}

// Redirects later calls to another app or language folder; files under the previous one stay on
// disk.
void AdsCaching::Initialize(int newAppId, std::string newLanguage) {
  appId = newAppId;
  language = SafeLanguage(std::move(newLanguage));
}

// App 7, language "pl" and placement 12 lead to "<data folder>/7/pl/12/tmp/". The path builders
// keep the trailing slash because callers append names directly.
std::string AdsCaching::GetLocalizedAppPath() const {
  return engine::DataFolder::Path().string() + "/" + std::to_string(appId) + "/" + language + "/";
}

std::string AdsCaching::GetPlacementPath(int placementId) const {
  return GetLocalizedAppPath() + std::to_string(placementId) + "/";
}

std::string AdsCaching::GetTmpPath(int placementId) const {
  return GetPlacementPath(placementId) + "tmp/";
}

std::string AdsCaching::GetUncompressedPath(int placementId) const {
  return GetPlacementPath(placementId) + "uncompressed/";
}

bool AdsCaching::IsAdCached(int placementId) {
  if (!IsDirectory(GetPlacementPath(placementId))) return false;
  cachingStatus.emplace(GetPlacementPath(placementId));
  // A finished download counts as cached too, because GetCachedAd will move it into place when
  // asked.
  return cachingStatus->IsAdCached() || cachingStatus->IsTmpReady();
}

std::optional<HouseAdDTO> AdsCaching::GetCachedAd(int placementId) {
  if (!IsDirectory(GetPlacementPath(placementId))) return std::nullopt;
  cachingStatus.emplace(GetPlacementPath(placementId));
  // CacheAd clears the cached flag once a new download is complete, which is what triggers the
  // move here. Setting the flag afterwards keeps later calls from moving the folder again.
  if (!cachingStatus->IsAdCached() && cachingStatus->IsTmpReady()) {
    MoveTmpToUncompressed(placementId);
    cachingStatus->SetIsAdCached(true);
  }
  if (!cachingStatus->IsAdCached()) return std::nullopt;
  // The address names the folder, with its trailing slash, and not the media file inside it.
  return HouseAdDTO(static_cast<AdType>(cachingStatus->CachedAdType()),
                    "file://" + GetUncompressedPath(placementId), cachingStatus->AdURL(),
                    cachingStatus->ButtonColor(), cachingStatus->ButtonText(), cachingStatus->AdName());
}

void AdsCaching::CacheAd(const HouseAdRequestDTO& request, const HouseAdResponseDTO& response,
                         const std::string& data, const std::optional<std::string>& /*optionalData*/) {
  const int placementId = request.placement;
  CreateDirectory(GetPlacementPath(placementId));
  cachingStatus.emplace(GetPlacementPath(placementId));
  const std::string tmp = GetTmpPath(placementId);
  if (IsDirectory(tmp)) {
    // The flag is lowered before the files go, so an interruption during the deletion does not
    // leave an emptied folder marked ready.
    cachingStatus->SetIsTmpReady(false);
    DeleteAllFilesInDirectory(tmp);
    DeleteAllSubdirectoriesInDirectory(tmp);
  } else {
    CreateDirectory(tmp);
  }
  // When the write fails, the cached flag and the stored details stay as they were, so an
  // advertisement already in use can still be served.
  if (!CacheAdDataOfType(data, response.adType, tmp)) return;
  cachingStatus->SetIsTmpReady(true);
  cachingStatus->SetIsAdCached(false);
  cachingStatus->SetCachedAdType(response.adType);
  // A click address that is not a web link is stored as an empty string.
  cachingStatus->SetAdURL(IsWebLink(response.clickUrl) ? response.clickUrl : std::string());
  // A colour that cannot be parsed becomes fully transparent black.
  cachingStatus->SetButtonColor(
      engine::ParseHtmlColor(response.buttonColor).value_or(engine::Color{0, 0, 0, 0}));
  cachingStatus->SetButtonText(response.buttonText);
  cachingStatus->SetAdName(ParseAdNameFromUrl(response.url));
}

void AdsCaching::DeletePlacement(int placementId) {
  if (IsDirectory(GetPlacementPath(placementId))) DeleteDirectory(GetPlacementPath(placementId));
}

void AdsCaching::MoveTmpToUncompressed(int placementId) {
  const std::string uncompressed = GetUncompressedPath(placementId);
  // The old folder goes first because a directory cannot be renamed onto one that still has
  // content.
  if (IsDirectory(uncompressed)) DeleteDirectory(uncompressed);
  std::error_code ec;
  // With a trailing slash, parent_path only strips the slash: ".../12/tmp/" becomes ".../12/tmp",
  // the folder itself.
  fs::rename(fs::path(GetTmpPath(placementId)).parent_path(), fs::path(uncompressed).parent_path(), ec);
  CreateDirectory(GetTmpPath(placementId));
}

// Types 1 to 3 are written as a sprite and 4 to 7 as a video. Other values, such as 0 or 8, write
// no file and still report success.
bool AdsCaching::CacheAdDataOfType(const std::string& data, int adType, const std::string& path) {
  if (adType >= 1 && adType <= 3) return CacheSprite(data, path);
  if (adType >= 4 && adType <= 7) return CacheVideo(data, path);
  return true;
}

bool AdsCaching::CacheSprite(const std::string& data, const std::string& path) {
  return engine::DataFolder::WriteFileAtomic(path + SPRITE_FILE, data);
}

bool AdsCaching::CacheVideo(const std::string& data, const std::string& path) {
  return engine::DataFolder::WriteFileAtomic(path + VIDEO_FILE, data);
}

std::string AdsCaching::ParseAdNameFromUrl(const std::string& url) {
  const std::size_t slash = url.rfind('/');
  const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = url.rfind('.');
  // A dot before the last slash belongs to an earlier part: "a.b/c" gives "c", while
  // "x/banner.v2.png" gives "banner.v2".
  if (dot == std::string::npos || dot < begin) return url.substr(begin);
  return url.substr(begin, dot - begin);
}

void AdsCaching::DeleteDirectory(const std::string& path) {
  // The cache is never nested deeper than a placement's two stage folders.
  std::error_code ec;
  // Removes the folder with its contents; a path that does not exist is no error.
  fs::remove_all(path, ec);
}

void AdsCaching::DeleteAllFilesInDirectory(const std::string& path) {
  std::error_code ec;
  // If the folder cannot be opened, the iterator equals the end and the loop does nothing.
  // Subfolders are left to DeleteAllSubdirectoriesInDirectory, and the folder itself stays for the
  // next download.
  for (const auto& entry : fs::directory_iterator(path, ec))
    if (!entry.is_directory(ec)) fs::remove(entry.path(), ec);
}

void AdsCaching::DeleteAllSubdirectoriesInDirectory(const std::string& path) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(path, ec))
    if (entry.is_directory(ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace QuorvelAdsManager
