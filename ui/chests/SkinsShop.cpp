/*
 * Runs the chest panel: decides when it is due, fills its chests and pays out what is opened. On
 * the first frame it counts the showing, picks a skin, mixes it with the coin prizes and passes
 * the list to the UI. While active it listens to onChestOpen, and each opened chest has its prize
 * applied and saved before the sound and effect play.
 */
#include "ui/chests/SkinsShop.h"

#include <climits>

#include "core/EngineExtensions.h"
#include "core/audio/AudioController.h"
#include "core/save/Globals.h"
#include "core/save/UserPreferences.h"
#include "engine/platform/Log.h"
#include "meta/skins/SkinsManager.h"
#include "ui/chests/ShopPrizes.h"
#include "ui/chests/SkinShopActions.h"
#include "ui/chests/UI_PrizeChest.h"
#include "ui/chests/UI_SkinShop.h"
#include "ui/panels/CanvasPanelAnimation.h"

namespace SkinsShop {

bool SkinsShop::CanBeShown() {
  Skins::SkinsManager* skins = Skins::SkinsManager::Instance();
  UserPreferences* preferences = UserPreferences::Instance();
  Globals* globals = Globals::Instance();
  // With no locked skin left there is nothing new to offer, so the panel is not due.
  if (!skins || !preferences || !globals || skins->LockedSkins() <= 0) return false;
  // Must come before the remainder below, which would divide by zero.
  if (globals->shopPanelRatio == 0) {
    engine::Log::Error("The chest panel's frequency (shopPanelRatio) is 0");
    return false;
  }
  // Widened before subtracting so that the difference cannot overflow an int.
  const long long sinceFirst =
      static_cast<long long>(preferences->playerData.levelsCompleted) - globals->shopPanelAfter;
  // With shopPanelAfter 5 and shopPanelRatio 3, the panel is due at 5, 8 and 11 completed levels.
  return sinceFirst >= 0 && sinceFirst % globals->shopPanelRatio == 0;
}

void SkinsShop::OnActivate() {
  SkinShopActions::onChestOpen.Add(Observable::Callback<UI_PrizeChest&>::Of(this, &SkinsShop::OnChestOpen));
}

void SkinsShop::OnDeactivate() {
  // Built from the same object and method as in OnActivate, so that it matches the callback added
  // there.
  SkinShopActions::onChestOpen.Remove(
      Observable::Callback<UI_PrizeChest&>::Of(this, &SkinsShop::OnChestOpen));
}

void SkinsShop::OnFirstFrame() {
  UserPreferences* preferences = UserPreferences::Instance();
  // Without preferences the panel counts as the first one shown.
  int panelsShown = 1;
  if (preferences) {
    // A reference into the player data, so the increment changes the stored count. It stops at
    // INT_MAX because going past it would be undefined.
    int& count = preferences->playerData.chestPanelOpenedTimes;
    if (count < INT_MAX) ++count;
    panelsShown = count;
  }
  const std::vector<std::shared_ptr<IShopPrize>> prizes = MakePrizes(ChooseSkin(panelsShown));
  if (UI_SkinShop* ui = skinShopUI.Get()) {
    ui->SpawnChests(prizes);
    ui->ShowBestPrize(prizes);
  }
}

// A later panel would otherwise find the request of this one still pending and ignore every press.
void SkinsShop::OnDestroyed() {
  UI_PrizeChest::_showingRewarded = false;
}

void SkinsShop::CloseShop() {
  CanvasPanelAnimation* panel = Object().GetComponent<CanvasPanelAnimation>();
  // A press while the panel is not interactable starts no fade, though the sound still plays.
  if (panel && panel->Interactable()) panel->FadeOut();
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

void SkinsShop::OnChestOpen(UI_PrizeChest& chest) {
  if (!chest.prize) return;
  // Applied before saving, so the save includes the prize.
  chest.prize->ApplyPrize();
  if (UserPreferences* preferences = UserPreferences::Instance()) preferences->Save();
  if (chest.prize->ShopPrizeType() == ShopPrizeType::Coins) {
    if (engine::AudioSource* audio = coinsAudio.Get()) audio->Play();
  } else {
    if (UI_SkinShop* ui = skinShopUI.Get())
      if (engine::Animator* effect = ui->skinChangeEffectAnimator.Get()) effect->SetTrigger("Play");
    if (engine::AudioSource* audio = skinsAudio.Get()) audio->Play();
  }
  // Once one chest has been opened, the UI is switched to the ad open type.
  if (UI_SkinShop* ui = skinShopUI.Get()) ui->UpdateOpenType(OpenType::Ad);
}

// The first two panels offer fixed skins; from the third on, one locked skin is drawn at random.
// An empty id means none could be drawn.
std::string SkinsShop::ChooseSkin(int panelsShown) {
  if (panelsShown == 1) return FIRST_PANEL_SKIN;
  if (panelsShown == 2) return SECOND_PANEL_SKIN;
  Skins::SkinsManager* skins = Skins::SkinsManager::Instance();
  const std::vector<Skins::SkinData*> drawn =
      skins ? skins->GetRandomLockedSkins(1) : std::vector<Skins::SkinData*>{};
  return drawn.empty() ? std::string() : drawn.front()->id;
}

std::vector<std::shared_ptr<IShopPrize>> SkinsShop::MakePrizes(const std::string& skinId) const {
  std::vector<std::shared_ptr<IShopPrize>> prizes;
  Skins::SkinsManager* skins = Skins::SkinsManager::Instance();
  // An empty or unknown id is logged and the panel goes on with coins alone, one chest fewer.
  if (skins && !skinId.empty() && skins->SkinExists(skinId)) {
    prizes.push_back(std::make_shared<SkinShopPrize>(skinId));
  } else {
    engine::Log::Error("The chest panel has no skin \"" + skinId + "\" to offer");
  }
  if (const SkinsShopData* data = skinsShopData.Get())
    for (int amount : data->coinsPrizes) prizes.push_back(std::make_shared<CoinShopPrize>(amount));
  // The skin was added first, so without shuffling it would sit at the front of each list.
  EngineExtensions::Shuffle(prizes);
  return prizes;
}

}  // namespace SkinsShop
