/*
 * Downloads one banner picture and places it in a slot that the scene provides. The object
 * outlives scene changes, so after the download it tries again on each change of scene. If no slot
 * is found, the try does nothing and the next scene gets its turn.
 */
#include "ui/promo/SpecialBannerAd.h"

#include "core/EngineExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "services/promo/LittleHttpNetworkRequester.h"
#include "ui/promo/BannerAds.h"

namespace NetworkAds {

void SpecialBannerAd::OnCreate() {
  GetScene().DontDestroyOnLoad(&Object());
  sceneLoaded_ = engine::SceneManager::ActiveSceneChanged().Connect(
      this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void SpecialBannerAd::SetAdJson(AdJson adJson) {
  jsonForAd = std::move(adJson);
  if (auto* requester = LittleRequester::LittleHttpNetworkRequester::Instance())
    requester->DownloadSprite(
        {jsonForAd.AdImagePath, {}, engine::Ref<LittleRequester::ILittleReceiver>(this)});
}

void SpecialBannerAd::OnMessageReceived(LittleRequester::LittleResponse response) {
  if (!response.result) {
    // Without a picture there is nothing to show in later scenes either, so the object goes.
    GetScene().Destroy(&Object());
    return;
  }
  readyToShow = true;
  adSprite = std::move(response.sprite);
  TryShowAd();
}

void SpecialBannerAd::OnSceneLoaded(const std::string&) {
  if (readyToShow) TryShowAd();
}

void SpecialBannerAd::TryShowAd() {
  for (engine::GameObject* root : GetScene().Roots()) {
    engine::GameObject* slot = TransformDeepChildExtension::FindDeepChild(root, BANNER_SLOT_NAME);
    if (!slot) continue;
    // The slot may be switched off in the scene, so it is turned on before it is filled.
    slot->SetActive(true);
    if (auto* banner = slot->GetComponent<BannerAds>()) {
      banner->SetSprite(adSprite);
      banner->AdAddress = jsonForAd.AdUrl;
    }
    // Stops at the first slot found, even if it has no BannerAds on it.
    return;
  }
}

}  // namespace NetworkAds
