/*
 * Requests promotions from a configured server and builds a view for each usable answer. OnCreate
 * prepares the address, the platform number and the store of seen promotions, and OnFirstFrame
 * then sends two requests. Answers return through OnMessageReceived, are parsed and checked
 * against the store, and go to AdsCreator, which picks the view by ShowType. A failure along the
 * way ends quietly with no view.
 */
#include "ui/promo/NetworkAdsManager.h"

#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "engine/data/Template.h"
#include "engine/platform/Device.h"
#include "engine/platform/RunConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/promo/LittleHttpNetworkRequester.h"
#include "services/promo/WatchedAdsSerializer.h"
#include "ui/promo/FullScreenAd.h"
#include "ui/promo/SpecialBannerAd.h"

namespace NetworkAds {

void NetworkAdsManager::OnCreate() {
  GetScene().DontDestroyOnLoad(&Object());
  adsServerAddress = engine::RunConfig::Get(SERVER_URL_KEY);
  CreateDependecies();
  // Has to be set before OnFirstFrame, because the number goes into the request address; the field
  // starts at -1.
  platformId = PlatformIdOf(engine::Device::PlatformKind() == engine::PlatformKind::IPhone);
}

void NetworkAdsManager::CreateDependecies() {
  watchedAdsSerializer = engine::Ref<WatchedAdsSerializer>(Object().AddComponent<WatchedAdsSerializer>());
}

void NetworkAdsManager::SetPlatformId() {
  platformId = PlatformIdOf(engine::Device::PlatformKind() == engine::PlatformKind::IPhone);
}

int NetworkAdsManager::PlatformIdOf(bool iPhone) {
  // iPhone is 2, and whatever else the game runs on counts as 1.
  return iPhone ? 2 : 1;
}

void NetworkAdsManager::OnFirstFrame() {
  DownloadOnStartGameAd();
  DonwloadSpecialGameAd();
}

void NetworkAdsManager::DownloadOnStartGameAd() {
  Request(AdType::OnGameStart);
}

void NetworkAdsManager::DonwloadSpecialGameAd() {
  Request(AdType::SpecialAd);
}

void NetworkAdsManager::Request(AdType adType) {
  // No address configured: the service is unreachable, and like any failed request nothing follows.
  if (adsServerAddress.empty()) return;
  UserPreferences* preferences = UserPreferences::Instance();
  // The run count is sent as the request's value; without saved preferences it is 0.
  const int gameRuns = preferences ? preferences->playerData.gameRuns : 0;
  if (auto* requester = LittleRequester::LittleHttpNetworkRequester::Instance())
    requester->SendRequest(
        {CreateDownloadAdURL(adType, gameRuns), {}, engine::Ref<LittleRequester::ILittleReceiver>(this)});
}

std::string NetworkAdsManager::CreateDownloadAdURL(AdType adType, int value) const {
  Globals* globals = Globals::Instance();
  const int applicationId = globals ? globals->applicationId : 0;
  // The values are all whole numbers, so they need no escaping. For application 7, run 3 and
  // platform 1 the query ends in "&ApplicationID=7&ValueOfRequest=3&PlatfromID=1". The parameter
  // names go out exactly as spelt here.
  return adsServerAddress + "?AdTypeRequest=" + std::to_string(static_cast<int>(adType)) +
         "&ApplicationID=" + std::to_string(applicationId) + "&ValueOfRequest=" + std::to_string(value) +
         "&PlatfromID=" + std::to_string(platformId);
}

void NetworkAdsManager::OnMessageReceived(LittleRequester::LittleResponse response) {
  if (response.result && !response.data.empty()) ParseReceivedResponse(response);
}

void NetworkAdsManager::ParseReceivedResponse(const LittleRequester::LittleResponse& response) {
  const std::optional<AdJson> adJson = ParseAdJson(response.data);
  if (!adJson) return;
  WatchedAdsSerializer* seen = watchedAdsSerializer.Get();
  // With no store at hand the promotion counts as not seen and is shown.
  if (seen && seen->WasAdVisited(adJson->AdName)) return;
  AdsCreator::CreateAdFromJson(*adJson);
}

std::optional<AdJson> NetworkAdsManager::ParseAdJson(const std::string& data) {
  // The namespace is needed: without it the name would find this method itself, and the call would
  // never end.
  return NetworkAds::ParseAdJson(data);
}

void AdsCreator::CreateAdFromJson(const AdJson& adJson) {
  // A ShowType that is neither of these two creates nothing.
  if (adJson.ShowType == static_cast<int>(AdShowType::SpecialBanner))
    CreateSpecialBannerAd(adJson);
  else if (adJson.ShowType == static_cast<int>(AdShowType::FullScreen))
    CreateFullScreenAd(adJson);
}

void AdsCreator::CreateFullScreenAd(const AdJson& adJson) {
  engine::GameObject* panel = CreateBuiltInTemplate(FULL_SCREEN_TEMPLATE);
  if (!panel) return;
  panel->SetName("UI_FullScreenAd");
  // Added after the template is built, since the component looks up the template's children by
  // name.
  panel->AddComponent<FullScreenAd>()->SetAdJson(adJson);
}

void AdsCreator::CreateSpecialBannerAd(const AdJson& adJson) {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return;
  // The object has no visuals of its own; it carries the download and later fills a slot in the
  // scene.
  scene->CreateObject("UI_SpecialBannerAd")->AddComponent<SpecialBannerAd>()->SetAdJson(adJson);
}

engine::GameObject* AdsCreator::CreateBuiltInTemplate(const std::string& name) {
  return engine::Instantiate(name);
}

}  // namespace NetworkAds
