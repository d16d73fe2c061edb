/*
 * Declares the manager that fetches the six frame images, and the record that holds one image in
 * memory. A first reply gives an address for each image type, and one request per type then brings
 * the bytes. The bytes are grouped by application and language until a set can go to disk. Two
 * request kinds run side by side, each with its own list of live requests and its own receive and
 * delete events. Init supplies the application, language, platform and address that
 * GetAllSpritesFromServer works with, so it has to come first.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "services/houseads/GenericDownloader.h"
#include "services/houseads/HouseAdsRecords.h"

namespace engine {
class UiSprite;
}

namespace QuorvelAdsManager {

// A downloaded frame image waiting in memory for the rest of its set.
struct WebSprite {
  // Takes the directory before the full path, while the fields below are declared path first. Both
  // are strings, so the compiler does not notice a swap.
  WebSprite(FileNameCachedSprite fileType, std::string spriteBytes, std::string fileDirectory,
            std::string filePath);
  FileNameCachedSprite fileType;
  std::string spriteBytes;
  std::string filePath;
  std::string fileDirectory;
};

// The six images that frame every interstitial: fetched once per run, held until the whole set has
// arrived, written together, and served from disk; the built-in images stand in until a whole set exists.
class HouseAdsCachingSpritesManager : public engine::Component {
 public:
  using JsonRequest = GenericDownloaderJsonWithTypeHouseAdsCachingSpritesManager;
  using BytesRequest = GenericDownloaderBytesWithTypeHouseAdsCachingSpritesManager;
  using SpriteCallback = std::function<void(std::shared_ptr<engine::UiSprite>)>;

  static constexpr const char* httpJsonSpritesDataPhpFile = "GetStaticSprites.php";
  static constexpr const char* LOCAL_RESOURCES_DIRECTORY = "HouseAds/DefaultSprites/";
  // Holds enumerators 1 to 6 in numeric order. The size is written out, so a seventh image needs a
  // new entry, a new count, and a higher bound in the loop that reads the JSON reply in
  // HouseAdsRecords.cpp.
  static constexpr std::array<FileNameCachedSprite, 6> ALL_TYPES = {
      FileNameCachedSprite::interstitial_portrait_image_header,
      FileNameCachedSprite::interstitial_portrait_image_close_button,
      FileNameCachedSprite::interstitial_portrait_image_ad_button,
      FileNameCachedSprite::interstitial_landscape_image_header,
      FileNameCachedSprite::interstitial_landscape_image_close_button,
      FileNameCachedSprite::interstitial_landscape_image_ad_button};

  static HouseAdsCachingSpritesManager* instance();

  void OnCreate() override;

  void Init(int appId, std::string language, PlatformType platform, std::string http);
  // Takes no arguments, so what it asks for can only come from the manager's own state.
  // HouseAdsManager calls Init immediately before it.
  void GetAllSpritesFromServer();
  // The request comes back with its reply, so the answer can be tied to the application and
  // language it was asked for, even if Init has since set others.
  void ReceiveJson(BasicRequestDTO inputDTO, HouseAdsCachingSpritesManagerResponseDTO outputDTO);
  void SendGetImageToCache(int appId, const std::string& language, PlatformType platform,
                           const std::string& http, FileNameCachedSprite fileType);
  void ReceiveBytes(HouseAdsCachingSpritesManagerBytesRequestDTO inputDTO, OutputBytesDTO outputDTO);
  void ReceiveWebSpriteResponse(const HouseAdsCachingSpritesManagerBytesRequestDTO& inputDTO,
                                const OutputBytesDTO& outputDTO);

  // Static, so the verdict cannot depend on the manager's state. The optional lets a refused reply
  // be told apart from one whose strings are merely empty.
  static std::optional<HouseAdsCachingSpritesManagerResponseDTO> ValidateOutputDTOJsonObject(
      HouseAdsCachingSpritesManagerResponseDTO outputDTO);
  static std::optional<OutputBytesDTO> ValidateOutputDTOBytesObject(OutputBytesDTO outputDTO);

  // Platform is not part of the key: two calls that differ only in platform look for the same
  // request. The bytes variant adds the file type, because six downloads can share the other three
  // values.
  JsonRequest* IsJsonRequestExists(int appId, const std::string& language, const std::string& http) const;
  BytesRequest* IsBytesRequestExists(int appId, const std::string& language, const std::string& http,
                                     FileNameCachedSprite fileType) const;
  void DeleteJsonRequest(std::uint64_t requestId);
  void DeleteBytesRequest(std::uint64_t requestId);

  void InsertSpriteToRam(int appId, const std::string& language, WebSprite webSprite);
  bool CheckIfHaveAllSet(int appId, const std::string& language) const;
  // Each pair is (application id, language), the same form that SaveToDiskAndDeleteFromRAM takes,
  // so the result can be handed on unchanged.
  std::vector<std::pair<int, std::string>> CheckIfHaveAllSetAllAppIdAndLanguages() const;
  void SaveToDiskAndDeleteFromRAM(const std::vector<std::pair<int, std::string>>& pairs);

  // The callback runs at once with a built-in image, or on a later frame with the downloaded one.
  void GetCachedSprite(FileNameCachedSprite fileType, SpriteCallback callback);
  // Path and callback are taken by value because a routine that continues on a later frame cannot
  // rely on the caller's arguments still being alive.
  engine::Routine GetDownloadedCachedSprite(std::string filePath, FileNameCachedSprite fileType,
                                            SpriteCallback callback);
  static std::shared_ptr<engine::UiSprite> LoadBuiltInSprite(FileNameCachedSprite fileType);

  // The path helpers are static and take the application and language as arguments, so they also
  // work for a set other than the one currently selected.
  static std::string GetCurrentPath(int appId, const std::string& language);
  static std::string GetFileNameWithoutExtension(FileNameCachedSprite type);
  static std::string GetFileNameWithExtension(FileNameCachedSprite type);
  static std::string GetFullPathWithtExtension(int appId, const std::string& language,
                                               FileNameCachedSprite type);
  // A set on disk counts only when whole: a set cut short (a failed write, a file removed) is not served.
  static bool HasCompleteSetOnDisk(int appId, const std::string& language);

  std::vector<JsonRequest*> LiveJsonRequests() const;
  std::vector<BytesRequest*> LiveBytesRequests() const;

 private:
  static const ClassWide<engine::Ref<HouseAdsCachingSpritesManager>> instance_;

  // A request of its own object under this one, named by its number, kept in `kept` until it is done.
  template <class Request, class Input>
  void Send(const std::string& name, std::vector<engine::Ref<Request>>& kept, const std::string& url,
            Input input, const std::shared_ptr<typename Request::ReceiveGenericDownloaderEvent>& received,
            const std::shared_ptr<typename Request::DeleteGenericDownloaderEvent>& deleted,
            typename Request::Validation validate);

  engine::Ref<HttpRequester> httpRequester;
  int appId = 0;
  std::string language;
  std::string http;
  PlatformType platform{};
  std::uint64_t requestId = 0;
  std::vector<engine::Ref<JsonRequest>> jsonRequests;
  std::vector<engine::Ref<BytesRequest>> bytesRequests;
  // The four events are created with the object, so they already exist when OnCreate runs and can
  // be subscribed to there. Shared ownership lets a request keep its event alive by itself.
  std::shared_ptr<JsonRequest::DeleteGenericDownloaderEvent> deleteJsonRequestEvent =
      std::make_shared<JsonRequest::DeleteGenericDownloaderEvent>();
  std::shared_ptr<BytesRequest::DeleteGenericDownloaderEvent> deleteSpriteRequestEvent =
      std::make_shared<BytesRequest::DeleteGenericDownloaderEvent>();
  std::shared_ptr<JsonRequest::ReceiveGenericDownloaderEvent> receiveJsonEvent =
      std::make_shared<JsonRequest::ReceiveGenericDownloaderEvent>();
  std::shared_ptr<BytesRequest::ReceiveGenericDownloaderEvent> receiveBytesEvent =
      std::make_shared<BytesRequest::ReceiveGenericDownloaderEvent>();
  // Keyed by application id, then language: webSprites[7]["en"] is the list for application 7 in
  // English. The vector does not keep types unique, so its length alone does not prove that six
  // different images are present. Indexing with [] adds an empty entry for an unknown key; find
  // does not.
  std::map<int, std::map<std::string, std::vector<WebSprite>>> webSprites;
};

}  // namespace QuorvelAdsManager
