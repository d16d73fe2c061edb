/*
 * Keeps the bank's balance in money, as a float, and copies it to the record as whole coins.
 * OnFirstFrame loads the saved amount, credits the time since the last exit stamp, then starts two
 * repeating timers: one adds money, the other renews the stamp. That order matters, because the
 * first new stamp overwrites the one the credit is worked out from. UnlockGenerator starts the
 * same timers for a bank just opened, and TakeMoney empties the balance into the player's coins.
 */
#include "meta/gym/GymMoneyGenerator.h"

#include <algorithm>
#include <cmath>

#include "core/save/PlayerCurrency.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/gym/BankClock.h"
#include "meta/gym/GymRecord.h"

namespace {

engine::Vec3 Uniform(float scale) {
  return {scale, scale, scale};
}

void SetShown(engine::Component* part, bool shown) {
  if (part && part->Object().ActiveSelf() != shown) part->Object().SetActive(shown);
}

// A negative capacity is treated as 0, because std::clamp needs a lower bound no greater than the
// upper one.
float Clamp(float value, int capacity) {
  return std::clamp(value, 0.0f, static_cast<float>(std::max(capacity, 0)));
}

void PlaceAnchored(engine::GameObject& object, engine::Vec2 at) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition = at;
    engine::Vec3 local = object.GetTransform().LocalPosition();
    local.z = 0.0f;
    object.GetTransform().SetLocalPosition(local);
    return;
  }
  object.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
}

engine::Vec3 WithX(const engine::GameObject& object, float x) {
  if (const auto* rect = object.GetComponent<engine::RectTransform>())
    return {x, rect->anchoredPosition.y, 0.0f};
  engine::Vec3 at = object.GetTransform().LocalPosition();
  at.x = x;
  return at;
}

}  // namespace

std::optional<GymMoneyGenerator::Values> GymMoneyGenerator::Current() const {
  const GymSettingsCreator* creator = gymData.Get();
  const PlayerData* record = GymRecord::Get();
  if (!creator || !record) return std::nullopt;
  const GymSettings& s = creator->instance;
  const auto capacity = GymSettings::At(s.bankCapacity, record->bankCapacityLevel, "bankCapacity");
  const auto period =
      GymSettings::At(s.timeBetweenMoneyAdd, record->bankTimeBetweenMoneyAddLevel, "timeBetweenMoneyAdd");
  const auto amount = GymSettings::At(s.moneyPerMinute, record->bankMoneyPerMinuteLevel, "moneyPerMinute");
  // One missing value voids the set, so callers never calculate with a partial one.
  if (!capacity || !period || !amount) return std::nullopt;
  return Values{*capacity, *period, *amount};
}

void GymMoneyGenerator::OnFirstFrame() {
  // Comes before the lock test: for a locked bank this call hides the collect button and places
  // the upgrade button.
  UpdateMoney();
  const PlayerData* record = GymRecord::Get();
  if (!record || record->bankLocked) return;
  const auto values = Current();
  // Leaving here keeps the old exit stamp, as stamping has not begun.
  if (!values) return;
  money = Clamp(static_cast<float>(record->bankMoney), values->capacity);
  CreditTimeAway();
  StartCounting();
  StartStamping();
}

void GymMoneyGenerator::CreditTimeAway() {
  PlayerData* record = GymRecord::Get();
  const auto values = Current();
  if (!record || !values || record->bankExitDate.empty()) return;
  const auto minutes = BankClock::MinutesAway(record->bankExitDate, engine::Clock::Now());
  if (!minutes) {
    engine::Log::Warning("gym bank: the exit time \"" + record->bankExitDate +
                         "\" cannot be used; nothing credited");
    return;
  }
  if (values->periodMinutes <= 0.0f) return;
  // Parts of a period count: 25 minutes away with a period of 10 and an amount of 2 gives 25 / 10
  // * 2 = 5.
  const double credited = *minutes / values->periodMinutes * values->amount;
  // Capped while still a double, so a huge credit is never narrowed to float at full size.
  money = Clamp(static_cast<float>(std::min<double>(money + credited, values->capacity)), values->capacity);
  // The record loses the fraction, while money keeps it until the next AddMoney.
  record->bankMoney = static_cast<int>(money);
  GymRecord::Save();
}

void GymMoneyGenerator::StartCounting() {
  UpdateMoney();
  const auto values = Current();
  // A zero or negative period would add without end; such data adds nothing.
  if (!values || values->periodMinutes <= 0.0f) return;
  // A period of 0.5 gives 30 seconds, and the first addition comes after one full period.
  const float seconds = values->periodMinutes * 60.0f;
  // Cancelled first, so a repeated start replaces the timer instead of adding a second one.
  CancelInvoke("AddMoney");
  InvokeRepeating("AddMoney", seconds, seconds);
}

void GymMoneyGenerator::StartStamping() {
  // Stamped at once and then every second, so a sudden exit leaves a recent stamp.
  SaveDate();
  CancelInvoke("SaveDate");
  InvokeRepeating("SaveDate", STAMP_SECONDS, STAMP_SECONDS);
}

void GymMoneyGenerator::AddMoney() {
  const auto values = Current();
  PlayerData* record = GymRecord::Get();
  if (!values || !record) return;
  money += values->amount;
  // Truncated before the cap: 7.5 plus 2 becomes 9, or 8 when the capacity is 8.
  money = Clamp(std::trunc(money), values->capacity);
  UpdateMoney();
  record->bankMoney = static_cast<int>(money);
  GymRecord::Save();
}

void GymMoneyGenerator::SaveDate() {
  PlayerData* record = GymRecord::Get();
  if (!record) return;
  record->bankExitDate = BankClock::Stamp(engine::Clock::Now());
  GymRecord::Save();
}

void GymMoneyGenerator::UpdateMoney() {
  const PlayerData* record = GymRecord::Get();
  if (!record) return;
  if (record->bankLocked) {
    SetShown(collectButton.Get(), false);
    if (engine::Button* button = upgradeButton.Get()) {
      PlaceAnchored(button->Object(), upgradeButtonPositionBefore);
      button->Object().GetTransform().SetLocalScale(Uniform(scaleBefore));
    }
    return;
  }
  const auto values = Current();
  if (!values) return;
  if (engine::Text* text = moneyText.Get())
    text->SetText(std::to_string(static_cast<int>(money)) + "/" + std::to_string(values->capacity));
  if (engine::Image* fill = fillImage.Get())
    fill->fillAmount =
        values->capacity > 0 ? std::clamp(money / static_cast<float>(values->capacity), 0.0f, 1.0f) : 0.0f;
  if (engine::GameObject* full = mark.Get()) {
    // Exact equality works because Clamp returns the capacity converted to float in the same way.
    const bool shown = money == static_cast<float>(values->capacity);
    if (full->ActiveSelf() != shown) full->SetActive(shown);
  }
}

void GymMoneyGenerator::TakeMoney() {
  PlayerData* record = GymRecord::Get();
  if (!record) return;
  // Raised before the payout, so listeners can still read the amount in money.
  onMoneyTake.Raise();
  // Through the currency holder, so the coin displays show the payout.
  PlayerCurrency::AddMoney(static_cast<int>(money));
  record->bankMoney = 0;
  GymRecord::Save();
  // The fraction goes too: a balance of 12.7 pays 12 and becomes 0.
  money = 0.0f;
  UpdateMoney();
}

void GymMoneyGenerator::UnlockGenerator() {
  PlayerData* record = GymRecord::Get();
  if (!record || !record->bankLocked) return;
  record->bankCapacityLevel = 0;
  record->bankTimeBetweenMoneyAddLevel = 0;
  record->bankMoneyPerMinuteLevel = 0;
  // Must be cleared before StartCounting, whose UpdateMoney call would otherwise apply the locked
  // layout.
  record->bankLocked = false;
  GymRecord::Save();
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  engine::Button* upgrade = upgradeButton.Get();
  engine::Button* collect = collectButton.Get();
  engine::SequenceHandle sequence = tweens.Sequence(&Object());
  if (upgrade) {
    tweens.StopAll(upgrade->Object());
    upgrade->Object().GetTransform().SetLocalScale(Uniform(1.0f));
    sequence.Append(tweens.ScaleTo(upgrade->Object(), Uniform(scaleAfter), SCALE_TIME)
                        .SetEase(engine::EaseType::OutExpo));
    sequence.Append(tweens
                        .MoveTo(upgrade->Object(),
                                {upgradeButtonPositionAfter.x, upgradeButtonPositionAfter.y, 0.0f},
                                upgradeButtonMoveTime)
                        .SetEase(engine::EaseType::OutExpo));
  }
  if (collect) {
    engine::Ref<engine::Button> collectRef(collect);
    // The Ref is looked up when the callback runs, since the button may be gone by then. Scale 0
    // comes before showing, so the button does not appear at full size first.
    sequence.AppendCallback([collectRef] {
      if (engine::Button* button = collectRef.Get()) {
        button->Object().GetTransform().SetLocalScale(Uniform(0.0f));
        SetShown(button, true);
      }
    });
    sequence.Append(tweens.ScaleTo(collect->Object(), Uniform(collectButtonScaleUp), collectButtonScaleUpTime)
                        .SetEase(engine::EaseType::OutExpo));
  }
  sequence.AppendCallback([this] { onUnlock.Raise(); });
  StartCounting();
  StartStamping();
}

void GymMoneyGenerator::HideUpgradeButton() {
  engine::Button* upgrade = upgradeButton.Get();
  if (!upgrade) return;
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  tweens.StopAll(upgrade->Object());
  engine::SequenceHandle sequence = tweens.Sequence(&Object());
  sequence.Append(
      tweens.ScaleTo(upgrade->Object(), Uniform(0.0f), SCALE_TIME).SetEase(engine::EaseType::OutExpo));
  engine::Ref<engine::Button> upgradeRef(upgrade);
  // A step of the sequence, so the button is hidden only after it has shrunk.
  sequence.AppendCallback([upgradeRef] { SetShown(upgradeRef.Get(), false); });
  if (engine::Button* collect = collectButton.Get()) {
    // WithX reads the current y now, so only x moves, to 0.
    sequence.Append(tweens.MoveTo(collect->Object(), WithX(collect->Object(), 0.0f), CENTRE_MOVE_TIME)
                        .SetEase(engine::EaseType::OutExpo));
    sequence.Append(
        tweens.ScaleTo(collect->Object(), Uniform(1.0f), SCALE_TIME).SetEase(engine::EaseType::OutExpo));
  }
}

// Reaches the same resting place as HideUpgradeButton, but sets the scale at once and leaves the
// upgrade button alone.
void GymMoneyGenerator::CenterCollectButton() {
  engine::Button* collect = collectButton.Get();
  if (!collect) return;
  collect->Object().GetTransform().SetLocalScale(Uniform(1.0f));
  engine::TweenSystem::Of(GetScene())
      .MoveTo(collect->Object(), WithX(collect->Object(), 0.0f), QUICK_CENTRE_TIME);
}
