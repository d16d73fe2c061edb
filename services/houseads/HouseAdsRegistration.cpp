/*
 * Registers the house-ads component types with the registry it is given, each under its own class
 * name, and keeps no state of its own.
 */
#include "services/houseads/HouseAdsRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "services/houseads/HouseAdsManager.h"
#include "services/houseads/VideoPlayer.h"
#include "services/houseads/WebViewObject.h"

void RegisterHouseAdsComponents(engine::ComponentRegistry& registry) {
  using namespace QuorvelAdsManager;
  registry.Register<HttpRequester>("HttpRequester");
  registry.Register<HouseAdsHttpManager>("HouseAdsHttpManager");
  registry.Register<HouseAdsManager>("HouseAdsManager");
  registry.Register<HouseAdsCachingSpritesManager>("HouseAdsCachingSpritesManager");
  registry.Register<WebViewObject>("WebViewObject");
  // The field is passed as a pointer to member, so isLooping has to stay a public member.
  registry.Register<VideoPlayer>("VideoPlayer").Field("isLooping", &VideoPlayer::isLooping);
}
