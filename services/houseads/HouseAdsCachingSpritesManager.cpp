/*
 * Keeps a set of frame images on disk for each app id and language and hands out single images
 * from it. GetAllSpritesFromServer asks for a list of addresses, ReceiveJson starts a download for
 * each image type, and the bytes wait in webSprites until the set is whole, when they are written
 * out and released. GetCachedSprite is separate: it reads the disk or falls back to built-in
 * images and starts no download. OnCreate connects the events and Init supplies the id, language
 * and server address, so both must run before the first request.
 */
#include "services/houseads/HouseAdsCachingSpritesManager.h"

#include <filesystem>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSprite.h"
#include "services/houseads/AdsCaching.h"
#include "services/houseads/ManagerInstance.h"

namespace QuorvelAdsManager {

namespace fs = std::filesystem;

const ClassWide<engine::Ref<HouseAdsCachingSpritesManager>> HouseAdsCachingSpritesManager::instance_;

namespace {

// Folder names come from the client's own numbers and code, never from the server.
std::string SafeLanguage(const std::string& language) {
  // Just the letters a to z pass, so no slash or dot can enter a path. "de" is kept, while "pt-BR"
  // fails at the hyphen and becomes "en".
  for (char c : language)
    if (c < 'a' || c > 'z') return "en";
  return language.empty() ? "en" : language;
}

// Leaves out requests that are gone or being destroyed, since reusing one of those would wait for
// an answer that is not delivered. The raw pointers are meant for immediate use, not for keeping.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& list) {
  std::vector<T*> live;
  for (const auto& entry : list)
    if (T* request = entry.Get(); request && !request->IsDestroying()) live.push_back(request);
  return live;
}

// Removes the entry with this id and clears dead references met on the way. It walks from the back
// so that erasing does not shift entries still to be visited. It stops at the match: from dead, 4,
// dead, 5 with id 4, what remains is dead, 5.
template <class T>
void Drop(std::vector<engine::Ref<T>>& list, std::uint64_t id) {
  for (std::size_t i = list.size(); i-- > 0;) {
    T* request = list[i].Get();
    if (!request) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (request->GetRequestId() == id) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

}  // namespace

// One downloaded image held in memory together with the place on disk it will be written to.
WebSprite::WebSprite(FileNameCachedSprite fileType, std::string spriteBytes, std::string fileDirectory,
                     std::string filePath)
    : fileType(fileType),
      spriteBytes(std::move(spriteBytes)),
      filePath(std::move(filePath)),
      fileDirectory(std::move(fileDirectory)) {}

HouseAdsCachingSpritesManager* HouseAdsCachingSpritesManager::instance() {
  return FindOrCreateInstance(instance_, "HouseAdsCachingSpritesManager");
}

// These event objects are passed to every request, so the handlers are attached once here and not
// per request. JSON and image requests have separate delete events because they are kept in
// separate lists.
void HouseAdsCachingSpritesManager::OnCreate() {
  httpRequester = engine::Ref<HttpRequester>(HttpRequester::instance());
  deleteJsonRequestEvent->Add(
      Observable::Callback<std::uint64_t>::Of(this, &HouseAdsCachingSpritesManager::DeleteJsonRequest));
  deleteSpriteRequestEvent->Add(
      Observable::Callback<std::uint64_t>::Of(this, &HouseAdsCachingSpritesManager::DeleteBytesRequest));
  receiveJsonEvent->Add(Observable::Callback<BasicRequestDTO, HouseAdsCachingSpritesManagerResponseDTO>::Of(
      this, &HouseAdsCachingSpritesManager::ReceiveJson));
  receiveBytesEvent->Add(
      Observable::Callback<HouseAdsCachingSpritesManagerBytesRequestDTO, OutputBytesDTO>::Of(
          this, &HouseAdsCachingSpritesManager::ReceiveBytes));
}

// Only stores the values. The language is normalised here so that the stored code is the same one
// the folder name uses.
void HouseAdsCachingSpritesManager::Init(int newAppId, std::string newLanguage, PlatformType newPlatform,
                                         std::string newHttp) {
  appId = newAppId;
  language = SafeLanguage(newLanguage);
  platform = newPlatform;
  http = std::move(newHttp);
}

// Creates a child object with a downloader on it, records it and starts it. JSON and image
// requests draw their ids from the same counter, and the id also makes the object name distinct.
template <class Request, class Input>
void HouseAdsCachingSpritesManager::Send(
    const std::string& name, std::vector<engine::Ref<Request>>& kept, const std::string& url, Input input,
    const std::shared_ptr<typename Request::ReceiveGenericDownloaderEvent>& received,
    const std::shared_ptr<typename Request::DeleteGenericDownloaderEvent>& deleted,
    typename Request::Validation validate) {
  engine::GameObject* object = GetScene().CreateObject(name + std::to_string(requestId), &Object());
  auto* request = object->AddComponent<Request>();
  // Recorded before sending, so that a delete event for this id finds its entry however early it
  // comes.
  kept.emplace_back(request);
  request->SetRequestDataAndSend(url, requestId, std::move(input), received, deleted, std::move(validate));
  ++requestId;
}

void HouseAdsCachingSpritesManager::GetAllSpritesFromServer() {
  const std::string url = http + httpJsonSpritesDataPhpFile;
  // A request already waiting to retry is woken instead of being doubled.
  if (JsonRequest* existing = IsJsonRequestExists(appId, language, url)) {
    existing->ResetWaitTime();
    return;
  }
  BasicRequestDTO input;
  input.applicationId = appId;
  input.language = language;
  input.platform = platform;
  Send("HouseAdsCachingSpritesManager_GetAllSpritesFromServerRequest_", jsonRequests, url, input,
       receiveJsonEvent, deleteJsonRequestEvent, &HouseAdsCachingSpritesManager::ValidateOutputDTOJsonObject);
}

// Takes app id, language and platform from the request and not from the members, so a later Init
// cannot file the images under the wrong pair. Validation has already made sure that every type
// has an address.
void HouseAdsCachingSpritesManager::ReceiveJson(BasicRequestDTO inputDTO,
                                                HouseAdsCachingSpritesManagerResponseDTO outputDTO) {
  // Goes through the types backwards, so the last one in ALL_TYPES is requested first.
  for (auto it = ALL_TYPES.rbegin(); it != ALL_TYPES.rend(); ++it)
    SendGetImageToCache(inputDTO.applicationId, inputDTO.language, inputDTO.platform, outputDTO.UrlOf(*it),
                        *it);
}

// The same address used for two image types still means two downloads, because the type is part of
// the match and each type needs its own file.
void HouseAdsCachingSpritesManager::SendGetImageToCache(int forAppId, const std::string& forLanguage,
                                                        PlatformType forPlatform, const std::string& url,
                                                        FileNameCachedSprite fileType) {
  if (BytesRequest* existing = IsBytesRequestExists(forAppId, forLanguage, url, fileType)) {
    existing->ResetWaitTime();
    return;
  }
  HouseAdsCachingSpritesManagerBytesRequestDTO input;
  input.applicationId = forAppId;
  input.language = forLanguage;
  input.platform = forPlatform;
  input.fileType = fileType;
  Send("HouseAdsCachingSpritesManagerRequest_", bytesRequests, url, input, receiveBytesEvent,
       deleteSpriteRequestEvent, &HouseAdsCachingSpritesManager::ValidateOutputDTOBytesObject);
}

void HouseAdsCachingSpritesManager::ReceiveBytes(HouseAdsCachingSpritesManagerBytesRequestDTO inputDTO,
                                                 OutputBytesDTO outputDTO) {
  ReceiveWebSpriteResponse(inputDTO, outputDTO);
}

// Runs for every image that arrives. While a type is still lacking the completeness check returns
// no pair and nothing is written; the image that fills the last gap causes the whole set to be
// saved.
void HouseAdsCachingSpritesManager::ReceiveWebSpriteResponse(
    const HouseAdsCachingSpritesManagerBytesRequestDTO& inputDTO, const OutputBytesDTO& outputDTO) {
  const std::string folder = GetCurrentPath(inputDTO.applicationId, inputDTO.language);
  const std::string path = folder + GetFileNameWithExtension(inputDTO.fileType);
  InsertSpriteToRam(inputDTO.applicationId, SafeLanguage(inputDTO.language),
                    WebSprite(inputDTO.fileType, outputDTO.bytes, folder, path));
  SaveToDiskAndDeleteFromRAM(CheckIfHaveAllSetAllAppIdAndLanguages());
}

// One empty or non-web address refuses the whole answer, and the downloader then asks again after
// its wait. This keeps a set from being started that could not be completed.
std::optional<HouseAdsCachingSpritesManagerResponseDTO>
HouseAdsCachingSpritesManager::ValidateOutputDTOJsonObject(
    HouseAdsCachingSpritesManagerResponseDTO outputDTO) {
  // Each address is fetched: nothing but the web.
  for (FileNameCachedSprite type : ALL_TYPES)
    if (outputDTO.UrlOf(type).empty() || !IsWebLink(outputDTO.UrlOf(type))) return std::nullopt;
  return outputDTO;
}

// Refusing the bytes makes the downloader fetch the same address again after its wait.
std::optional<OutputBytesDTO> HouseAdsCachingSpritesManager::ValidateOutputDTOBytesObject(
    OutputBytesDTO outputDTO) {
  // A picture that does not decode would frame the advertisement with nothing.
  if (outputDTO.bytes.empty() || !engine::UiSprite::Decode(outputDTO.bytes)) return std::nullopt;
  return outputDTO;
}

// Finds a live request for the same address, app id and language, so the caller can hurry it
// along. Null means a new one has to be created.
HouseAdsCachingSpritesManager::JsonRequest* HouseAdsCachingSpritesManager::IsJsonRequestExists(
    int forAppId, const std::string& forLanguage, const std::string& url) const {
  for (JsonRequest* request : Live(jsonRequests)) {
    const auto& input = request->GetInputDTO();
    if (request->GetHttp() == url && input && input->applicationId == forAppId &&
        input->language == forLanguage)
      return request;
  }
  return nullptr;
}

// Like the JSON lookup, with the image type as a further condition.
HouseAdsCachingSpritesManager::BytesRequest* HouseAdsCachingSpritesManager::IsBytesRequestExists(
    int forAppId, const std::string& forLanguage, const std::string& url,
    FileNameCachedSprite fileType) const {
  for (BytesRequest* request : Live(bytesRequests)) {
    const auto& input = request->GetInputDTO();
    if (request->GetHttp() == url && input && input->applicationId == forAppId &&
        input->language == forLanguage && input->fileType == fileType)
      return request;
  }
  return nullptr;
}

// Called through the delete event, shortly before the request's object is destroyed.
void HouseAdsCachingSpritesManager::DeleteJsonRequest(std::uint64_t id) {
  Drop(jsonRequests, id);
}

void HouseAdsCachingSpritesManager::DeleteBytesRequest(std::uint64_t id) {
  Drop(bytesRequests, id);
}

// Keeps at most one image per type: a newer download replaces the held one, so repeated answers do
// not make the list grow. The map entries for a new app id or language are created on first use.
void HouseAdsCachingSpritesManager::InsertSpriteToRam(int forAppId, const std::string& forLanguage,
                                                      WebSprite webSprite) {
  std::vector<WebSprite>& list = webSprites[forAppId][forLanguage];
  for (WebSprite& held : list) {
    if (held.fileType == webSprite.fileType) {
      held = std::move(webSprite);
      return;
    }
  }
  list.push_back(std::move(webSprite));
}

// Uses find so that asking about an unknown pair does not create an empty entry. An emptied list
// also gives false, so a set already saved is not written again.
bool HouseAdsCachingSpritesManager::CheckIfHaveAllSet(int forAppId, const std::string& forLanguage) const {
  auto app = webSprites.find(forAppId);
  if (app == webSprites.end()) return false;
  auto lang = app->second.find(forLanguage);
  if (lang == app->second.end()) return false;
  for (FileNameCachedSprite type : ALL_TYPES) {
    bool found = false;
    for (const WebSprite& held : lang->second) found = found || held.fileType == type;
    if (!found) return false;
  }
  return true;
}

// Returns copies of the keys, so the caller can change the stored lists while going through the
// result.
std::vector<std::pair<int, std::string>>
HouseAdsCachingSpritesManager::CheckIfHaveAllSetAllAppIdAndLanguages() const {
  std::vector<std::pair<int, std::string>> pairs;
  for (const auto& [id, languages] : webSprites)
    for (const auto& [code, list] : languages)
      if (CheckIfHaveAllSet(id, code)) pairs.emplace_back(id, code);
  return pairs;
}

// Expects pairs whose sets are complete. The images are released after the write attempts, and the
// pair stays in the map with an empty list until new downloads arrive.
void HouseAdsCachingSpritesManager::SaveToDiskAndDeleteFromRAM(
    const std::vector<std::pair<int, std::string>>& pairs) {
  for (const auto& [id, code] : pairs) {
    std::vector<WebSprite>& list = webSprites[id][code];
    for (const WebSprite& held : list) {
      std::error_code ec;
      // The error code keeps this from throwing; a folder that could not be made shows up as a
      // failed write below.
      fs::create_directories(held.fileDirectory, ec);
      if (!engine::DataFolder::WriteFileAtomic(held.filePath, held.spriteBytes))
        engine::Log::Error("house ads: a frame image could not be written; the set is not used");
    }
    list.clear();
  }
}

// The callback may run in two ways: before this method returns, for a built-in image, or from a
// routine in a later frame, for one on disk. Callers must cope with both.
void HouseAdsCachingSpritesManager::GetCachedSprite(FileNameCachedSprite fileType, SpriteCallback callback) {
  if (!callback) return;
  // All or nothing: if a single file of the set is absent, every type comes from the built-in
  // images, so the two styles are not mixed.
  if (HasCompleteSetOnDisk(appId, language)) {
    StartRoutine(
        GetDownloadedCachedSprite(GetFullPathWithtExtension(appId, language, fileType), fileType, callback));
    return;
  }
  callback(LoadBuiltInSprite(fileType));
}

// The arguments are taken by value because the routine outlives the call that started it;
// references could dangle after the pause.
engine::Routine HouseAdsCachingSpritesManager::GetDownloadedCachedSprite(std::string filePath,
                                                                         FileNameCachedSprite fileType,
                                                                         SpriteCallback callback) {
  std::optional<std::string> bytes = engine::DataFolder::ReadFile(filePath);
  // Puts reading and decoding in different frames, so that one frame does not bear both costs.
  co_await engine::NextFrame{};
  std::shared_ptr<engine::UiSprite> sprite =
      bytes ? engine::UiSprite::Decode(*bytes, "file://" + filePath) : nullptr;
  // A file spoiled on disk shows the built-in image rather than an empty frame.
  if (!sprite) sprite = LoadBuiltInSprite(fileType);
  callback(std::move(sprite));
}

// Built-in images are looked up by bare name, without the ".png" used for files on disk.
std::shared_ptr<engine::UiSprite> HouseAdsCachingSpritesManager::LoadBuiltInSprite(
    FileNameCachedSprite fileType) {
  return engine::UiSprite::Load(std::string(LOCAL_RESOURCES_DIRECTORY) +
                                GetFileNameWithoutExtension(fileType));
}

// App 12 with "de" gives a path ending in "/12/de/". The closing slash is needed because callers
// append the file name directly.
std::string HouseAdsCachingSpritesManager::GetCurrentPath(int forAppId, const std::string& forLanguage) {
  return engine::DataFolder::Path().string() + "/" + std::to_string(forAppId) + "/" +
         SafeLanguage(forLanguage) + "/";
}

std::string HouseAdsCachingSpritesManager::GetFileNameWithoutExtension(FileNameCachedSprite type) {
  return FileNameCachedSpriteName(type);
}

std::string HouseAdsCachingSpritesManager::GetFileNameWithExtension(FileNameCachedSprite type) {
  return GetFileNameWithoutExtension(type) + ".png";
}

std::string HouseAdsCachingSpritesManager::GetFullPathWithtExtension(int forAppId,
                                                                     const std::string& forLanguage,
                                                                     FileNameCachedSprite type) {
  return GetCurrentPath(forAppId, forLanguage) + GetFileNameWithExtension(type);
}

// Tests that the files exist, not what they hold; a damaged one is caught later, when it fails to
// decode. A file system error counts as an absent file.
bool HouseAdsCachingSpritesManager::HasCompleteSetOnDisk(int forAppId, const std::string& forLanguage) {
  for (FileNameCachedSprite type : ALL_TYPES) {
    std::error_code ec;
    if (!fs::is_regular_file(GetFullPathWithtExtension(forAppId, forLanguage, type), ec)) return false;
  }
  return true;
}

// Gives a snapshot of raw pointers that stay valid only as long as the request objects do.
std::vector<HouseAdsCachingSpritesManager::JsonRequest*> HouseAdsCachingSpritesManager::LiveJsonRequests()
    const {
  return Live(jsonRequests);
}

std::vector<HouseAdsCachingSpritesManager::BytesRequest*> HouseAdsCachingSpritesManager::LiveBytesRequests()
    const {
  return Live(bytesRequests);
}

}  // namespace QuorvelAdsManager
