/*
 * Offers a multiplied coin reward for watching an advertisement. Initialize uses the step to pick
 * the multiplier, the claim button and the colour. A claim then waits for the watched event, which
 * passes the multiplier to ExtraMoneyOffer and closes the panel; declining tells the offer so and
 * closes it too.
 */
#include "ui/extramoney/UI_ExtraMoneyPanel.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/offers/ExtraMoneyOffer.h"
#include "services/ads/AdsController.h"

namespace {

// Adding and removing both build their callback here, so they name the same object and method.
Observable::Callback<> ApplyOf(UI_ExtraMoneyPanel* panel) {
  return Observable::Callback<>::Of(panel, &UI_ExtraMoneyPanel::ApplyMultiplier);
}

}  // namespace

void UI_ExtraMoneyPanel::OnDestroyed() {
  // The event is static and outlives the panel, so it must not keep a callback to it.
  AdsController::OnRewardedAdWatched.Remove(ApplyOf(this));
}

void UI_ExtraMoneyPanel::Initialize(int extraMoneySkipped, int basicMoney) {
  if (engine::Text* amount = coinsAmount.Get()) amount->SetText("+ " + std::to_string(basicMoney));
  // The step comes from the record: a value no list reaches offers nothing rather than reading past it.
  if (extraMoneySkipped < 0 || extraMoneySkipped >= Steps()) {
    engine::Log::Error("The extra-money offer has no step " + std::to_string(extraMoneySkipped));
    return;
  }
  multiplier = MultiplierList[static_cast<std::size_t>(extraMoneySkipped)];
  SetVisuals(extraMoneySkipped);
}

void UI_ExtraMoneyPanel::SetVisuals(int index) {
  if (index < 0 || index >= Steps()) return;
  const auto at = static_cast<std::size_t>(index);
  // Switches on the button for this step and leaves the others as they are.
  if (engine::Button* claim = ClaimButtons[at].Get()) claim->Object().SetActive(true);
  if (engine::Image* tinted = extraMoneyText.Get()) tinted->color = TextColors[at];
}

void UI_ExtraMoneyPanel::OnClaimPressed() {
  AdsController* ads = AdsController::Instance();
  if (!ads || !ads->RewardedAdLoaded()) return;
  // Removing first leaves a single subscription after repeated presses, so one advertisement does
  // not claim twice.
  AdsController::OnRewardedAdWatched.Remove(ApplyOf(this));
  AdsController::OnRewardedAdWatched.Add(ApplyOf(this));
  ads->ShowRewardedAd(PLACEMENT);
}

void UI_ExtraMoneyPanel::ApplyMultiplier() {
  // Unsubscribed before the claim, so a later advertisement cannot claim again.
  AdsController::OnRewardedAdWatched.Remove(ApplyOf(this));
  ExtraMoneyOffer::Claim(multiplier);
  ClosePanel();
}

void UI_ExtraMoneyPanel::OnLoseItPressed() {
  ExtraMoneyOffer::Decline(Steps());
  ClosePanel();
}

void UI_ExtraMoneyPanel::ClosePanel() {
  GetScene().Destroy(&Object());
}

int UI_ExtraMoneyPanel::Steps() const {
  // The shortest list sets the limit: with 3 buttons, 4 multipliers and 3 colours there are 3
  // steps, and an index below that fits all three.
  return static_cast<int>(std::min({ClaimButtons.size(), MultiplierList.size(), TextColors.size()}));
}
