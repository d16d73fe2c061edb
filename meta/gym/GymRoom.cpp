/*
 * Runs one room's ladder of upgrades, from locked panel to finished room. SetGymLevel supplies the
 * record index and the current step that the other methods work from, and UpdateLevel wires the
 * button to that step's event. The upgrade methods change a power or bank level and call Upgrade,
 * which takes the materials and lets FinishPurchase animate the change, advance the saved room
 * level and call UpdateLevel again. The canUpgrade flag is false from payment until that sequence
 * ends, so two purchases cannot overlap.
 */
#include "meta/gym/GymRoom.h"

#include "core/audio/AudioController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/gym/GymActions.h"
#include "meta/gym/GymRecord.h"

namespace {

engine::Vec3 Uniform(float scale) {
  return {scale, scale, scale};
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

void SetShown(engine::Component* part, bool shown) {
  if (part) SetShown(&part->Object(), shown);
}

void SetScale(engine::GameObject& object, float scale) {
  object.GetTransform().SetLocalScale(Uniform(scale));
}

}  // namespace

void GymRoom::OnActivate() {
  // Materials are shared, so a purchase in one room has to refresh the others that are active.
  GymActions::UpdateMaterialCount.Add(Observable::Callback<>::Of(this, &GymRoom::UpdateMaterialCount));
}

void GymRoom::OnDeactivate() {
  GymActions::UpdateMaterialCount.Remove(Observable::Callback<>::Of(this, &GymRoom::UpdateMaterialCount));
}

const GymSettings* GymRoom::Settings() const {
  const GymSettingsCreator* creator = gymData.Get();
  return creator ? &creator->instance : nullptr;
}

const UpgradeData* GymRoom::Step(int index) const {
  if (index < 0 || index >= static_cast<int>(upgrades.size())) return nullptr;
  return &upgrades[static_cast<size_t>(index)];
}

bool GymRoom::IsLocked() const {
  const PlayerData* record = GymRecord::Get();
  // An unknown index or absent record counts as locked. The list is read directly because
  // GymRecord::Room would create the entry.
  if (!record || gymIndex < 0 || gymIndex >= static_cast<int>(record->gymLevels.size())) return true;
  return record->gymLevels[static_cast<size_t>(gymIndex)].locked;
}

template <class T>
void GymRoom::RaiseLevel(int& level, const std::vector<T>& list) {
  // Refused while a purchase is still playing. The level is a reference into the record, so
  // raising it changes the record directly.
  if (!canUpgrade || !GymSettings::CanRaise(list, level)) return;
  ++level;
  Upgrade();
}

void GymRoom::UnlockTeleport() {
  PlayerData* record = GymRecord::Get();
  if (!canUpgrade || !record) return;
  // Set to 0 directly instead of through RaiseLevel, so no settings list is consulted; Upgrade
  // still takes the price.
  record->teleportCooldownLevel = 0;
  record->teleportNumberOfUseLevel = 0;
  Upgrade();
}

// Without settings or a record nothing is raised or paid. The other upgrade methods follow the
// same pattern with their own level and list.
void GymRoom::UpgradeTeleportCooldown() {
  PlayerData* record = GymRecord::Get();
  if (const GymSettings* s = Settings(); s && record)
    RaiseLevel(record->teleportCooldownLevel, s->teleportCooldowns);
}

void GymRoom::UpgradeTeleportUseCount() {
  PlayerData* record = GymRecord::Get();
  if (const GymSettings* s = Settings(); s && record)
    RaiseLevel(record->teleportNumberOfUseLevel, s->teleportNumberOfUses);
}

void GymRoom::UnlockKillAll() {
  PlayerData* record = GymRecord::Get();
  if (!canUpgrade || !record) return;
  record->killAllCooldownLevel = 0;
  record->killAllEnemyCountLevel = 0;
  record->killAllNumberOfUseLevel = 0;
  Upgrade();
}

void GymRoom::UpgradeKillAllCooldown() {
  PlayerData* record = GymRecord::Get();
  if (const GymSettings* s = Settings(); s && record)
    RaiseLevel(record->killAllCooldownLevel, s->killAllCooldowns);
}

void GymRoom::UpgradeKillAllUseCount() {
  PlayerData* record = GymRecord::Get();
  if (const GymSettings* s = Settings(); s && record)
    RaiseLevel(record->killAllNumberOfUseLevel, s->killAllNumberOfUses);
}

void GymRoom::UpgradeKillAllEnemyCount() {
  PlayerData* record = GymRecord::Get();
  if (const GymSettings* s = Settings(); s && record)
    RaiseLevel(record->killAllEnemyCountLevel, s->killAllEnemyCount);
}

void GymRoom::UpgradeBankCapacity() {
  PlayerData* record = GymRecord::Get();
  if (const GymSettings* s = Settings(); s && record) RaiseLevel(record->bankCapacityLevel, s->bankCapacity);
}

void GymRoom::UpgradeBankTimeBetweenMoneyAdd() {
  PlayerData* record = GymRecord::Get();
  if (const GymSettings* s = Settings(); s && record)
    RaiseLevel(record->bankTimeBetweenMoneyAddLevel, s->timeBetweenMoneyAdd);
}

void GymRoom::UpgradeBankMoneyPerMinute() {
  PlayerData* record = GymRecord::Get();
  if (const GymSettings* s = Settings(); s && record)
    RaiseLevel(record->bankMoneyPerMinuteLevel, s->moneyPerMinute);
}

void GymRoom::SetGymLevel(int level, int index) {
  gymLevel = level;
  gymIndex = index;
  // Both calls use the fields set above: IsLocked needs gymIndex and Step needs gymLevel.
  // UpdateLevel also has to connect the step's event before the click is raised below.
  CheckLockedState();
  UpdateLevel();
  // The last step is the finished room: its action (on our rooms, hiding the button) runs at once.
  if (IsFullyBought())
    if (engine::Button* button = upgradeButton.Get()) button->onClick.Raise();
}

void GymRoom::CheckLockedState() {
  engine::GameObject* panel = lockedPanel.Get();
  if (!panel) return;
  const bool locked = IsLocked();
  SetShown(panel, locked);
  SetShown(upgradeButton.Get(), !locked);
  if (locked)
    if (engine::GameObject* image = upgradeImage.Get()) SetScale(*image, 0.0f);
  if (engine::Text* text = lockedText.Get()) text->SetText(lockedTextString);
}

void GymRoom::UpdateLevel() {
  if (IsLocked()) return;
  // At level 2, steps 0 and 1 show their unlocked images.
  for (int i = 0; i < gymLevel && i < static_cast<int>(upgrades.size()); ++i) {
    SetShown(upgrades[static_cast<size_t>(i)].lockedImage.Get(), false);
    SetShown(upgrades[static_cast<size_t>(i)].unlockedImage.Get(), true);
  }
  const UpgradeData* step = Step(gymLevel);
  if (!step) return;
  if (engine::Button* button = upgradeButton.Get()) {
    // Both kinds of listener go, so a click does not also run the previous step.
    button->onClick.RemoveAllListeners();
    button->onClick.PersistentCalls().clear();
    // The index is copied, so the button keeps to this step until UpdateLevel runs again, even
    // though FinishPurchase changes gymLevel earlier.
    button->onClick.Connect(this, [this, index = gymLevel] {
      if (const UpgradeData* current = Step(index)) current->onUpgrade.Raise();
    });
  }
  if (engine::Text* text = upgradeText.Get()) {
    std::string line = step->upgradeText;
    if (!step->fromText.empty() && !step->toText.empty()) line += "\n" + step->fromText + step->toText;
    text->SetText(line);
  }
  engine::Text* costText = step->upgradeCostText.Get();
  if (!costText) return;
  if (step->upgradeCost > 0) {
    costText->SetText(std::to_string(step->upgradeCost));
    currentUpgradeCost = step->upgradeCost;
  }
  if (engine::Image* slot = step->lockedImage.Get()) {
    engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
    engine::GameObject& slotObject = slot->Object();
    // The sprite changes at scale 0, out of sight. The callback holds a Ref to the image and
    // shares ownership of the sprite, so neither depends on the room.
    engine::Ref<engine::Image> slotRef(slot);
    std::shared_ptr<engine::UiSprite> sprite = canUpgradeSprite;
    tweens.Sequence(&slotObject)
        .Append(tweens.ScaleTo(slotObject, Uniform(0.0f), IMAGE_SWAP_TIME).SetEase(engine::EaseType::OutExpo))
        .AppendCallback([slotRef, sprite] {
          if (engine::Image* image = slotRef.Get(); image && sprite) image->sprite = sprite;
        })
        .Append(
            tweens.ScaleTo(slotObject, Uniform(1.0f), IMAGE_SWAP_TIME).SetEase(engine::EaseType::OutExpo));
  }
  UpdateMaterialCount();
}

void GymRoom::UpdateMaterialCount() {
  const PlayerData* record = GymRecord::Get();
  const UpgradeData* step = Step(gymLevel);
  engine::Button* button = upgradeButton.Get();
  if (!record || !step) return;
  // With 4 materials and a cost of 5 the offer is withdrawn; exactly 5 is enough.
  if (record->gymMaterials < step->upgradeCost) {
    if (button) button->interactable = false;
    SetShown(mark.Get(), false);
    StopPulse();
    return;
  }
  // A pulse already running at the base scale is left alone, so a repeated update does not restart
  // it.
  if (upgradeSequence.IsPlaying() && upgradeButtonScaleLater == upgradeButtonScaleBase) return;
  SetShown(mark.Get(), true);
  // Stopped before the scale is set, or the old tween could overwrite it.
  upgradeSequence.Stop();
  if (!button) return;
  SetScale(button->Object(), upgradeButtonScaleLater);
  StartPulse(upgradeButtonScaleLater);
}

void GymRoom::StartPulse(float scale) {
  engine::Button* button = upgradeButton.Get();
  if (!button) return;
  // Remembered so StopPulse can undo the growth; it must be read before the tween changes the
  // scale.
  pulseStartScale = button->Object().GetTransform().LocalScale().x;
  upgradeSequence = engine::TweenSystem::Of(GetScene())
                        .ScaleTo(button->Object(), Uniform(scale + PULSE_GROWTH), BUTTON_SCALE_TIME)
                        .SetEase(engine::EaseType::OutExpo)
                        .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::PingPong);
}

// Back to where the pulse began, and still.
void GymRoom::StopPulse() {
  // Without a running pulse, pulseStartScale may be out of date, so the scale is not touched.
  if (!upgradeSequence.IsPlaying()) return;
  upgradeSequence.Stop();
  if (engine::Button* button = upgradeButton.Get()) SetScale(button->Object(), pulseStartScale);
}

void GymRoom::Upgrade() {
  // A purchase needs a following step: of four, levels 0 to 2 can be bought and level 3 returns
  // here.
  if (gymLevel + 1 >= static_cast<int>(upgrades.size())) return;
  PlayerData* record = GymRecord::Get();
  if (!record) return;
  canUpgrade = false;
  const int boughtStep = gymLevel;
  record->gymMaterials -= upgrades[static_cast<size_t>(boughtStep)].upgradeCost;
  // Set before ResetCheapestCost is raised, because the controller's handler reads it from the
  // rooms.
  currentUpgradeCost = upgrades[static_cast<size_t>(boughtStep + 1)].upgradeCost;
  GymActions::Raise(GymActions::ResetCheapestCost);
  GymActions::Raise(GymActions::UpdateMaterialCount);
  if (AudioController* audio = AudioController::Instance()) audio->PlayUpgradeSound();
  FinishPurchase(boughtStep);
  if (record->firstGymUnlock) {
    record->firstForceUse = true;
    // Saved before the announcement, so the flag is on record when listeners run.
    GymRecord::Save();
    GymActions::Raise(GymActions::FirstPowerUnlocked);
  }
}

void GymRoom::FinishPurchase(int boughtStep) {
  const UpgradeData& step = upgrades[static_cast<size_t>(boughtStep)];
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
  engine::SequenceHandle sequence = tweens.Sequence(&Object());
  if (engine::Image* slot = step.lockedImage.Get())
    sequence.Append(
        tweens.ScaleTo(slot->Object(), Uniform(0.0f), BUY_SHRINK_TIME).SetEase(engine::EaseType::OutExpo));
  engine::Ref<engine::Image> unlocked = step.unlockedImage;
  sequence.AppendCallback([this, unlocked] {
    if (engine::Image* image = unlocked.Get()) {
      if (engine::ParticleSystem* fx = appearFx.Get()) {
        fx->Object().GetTransform().SetPosition(image->Object().GetTransform().Position());
        fx->Play();
      }
      // Shown at scale 0, so it grows in from nothing in the next step.
      SetScale(image->Object(), 0.0f);
      SetShown(image, true);
    }
    if (GymLevel* room = GymRecord::Room(gymIndex)) {
      // The record advances and gymLevel copies it, so the two agree. This save also stores the
      // power or bank level raised before Upgrade.
      ++room->level;
      GymRecord::Save();
      gymLevel = room->level;
    }
  });
  if (engine::Image* image = unlocked.Get())
    sequence.Append(
        tweens.ScaleTo(image->Object(), Uniform(1.0f), BUY_GROW_TIME).SetEase(engine::EaseType::OutQuad));
  sequence.AppendCallback([this] {
    // The button is wired to the next step before purchases are allowed again.
    UpdateLevel();
    canUpgrade = true;
  });
}

void GymRoom::Unlock() {
  if (engine::GameObject* panel = lockedPanel.Get()) {
    engine::TweenSystem& tweens = engine::TweenSystem::Of(GetScene());
    engine::ObjectRef panelRef(panel);
    tweens.ScaleTo(*panel, Uniform(0.0f), BUTTON_SCALE_TIME)
        .SetEase(engine::EaseType::OutExpo)
        .OnComplete([panelRef] { SetShown(panelRef.Get(), false); });
  }
  // Cleared before the button tween ends, because UpdateLevel does nothing for a locked room.
  if (GymLevel* room = GymRecord::Room(gymIndex)) room->locked = false;
  GymRecord::Save();
  if (engine::Button* button = upgradeButton.Get()) {
    SetScale(button->Object(), 0.0f);
    SetShown(button, true);
    engine::TweenSystem::Of(GetScene())
        .ScaleTo(button->Object(), Uniform(upgradeButtonScaleBase), BUTTON_SCALE_TIME)
        .SetEase(engine::EaseType::OutExpo)
        .OnComplete([this] {
          const PlayerData* record = GymRecord::Get();
          const UpgradeData* step = Step(gymLevel);
          // Checked once the button has reached its base scale, which StartPulse then records as
          // the pulse's start.
          if (record && step && record->gymMaterials >= step->upgradeCost) StartPulse(upgradeButtonScaleBase);
          UpdateLevel();
        });
  }
  Invoke("PlayUpgradeAnimation", unlockUpdateDelay);
}

// Grows the image that CheckLockedState shrank to 0 for a locked room.
void GymRoom::PlayUpgradeAnimation() {
  engine::GameObject* image = upgradeImage.Get();
  if (!image) return;
  engine::TweenSystem::Of(GetScene())
      .ScaleTo(*image, Uniform(1.0f), BUTTON_SCALE_TIME)
      .SetEase(engine::EaseType::OutExpo);
}

void GymRoom::HideUpgradeButton() {
  engine::Button* button = upgradeButton.Get();
  if (!button) return;
  // Completion holds only the object's reference, not the room, and hides the button once it has
  // shrunk.
  engine::ObjectRef buttonRef(&button->Object());
  engine::TweenSystem::Of(GetScene())
      .ScaleTo(button->Object(), Uniform(0.0f), BUTTON_SCALE_TIME)
      .SetEase(engine::EaseType::OutExpo)
      .OnComplete([buttonRef] { SetShown(buttonRef.Get(), false); });
}
