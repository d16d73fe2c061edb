/*
 * Shows the state of the two powers and animates their buttons; the charges themselves are passed
 * in by callers and not kept here. OnCreate decides whether this HUD may exist and makes it
 * outlive scene loads, after which the DestroyPowerUI event or DestroyParent removes it.
 * StartCooldown and ActivatePower are a pair: the first can lock a button, the second unlocks it.
 */
#include "ui/gym/UI_Powers.h"

#include <string>

#include "core/levels/GameMode.h"
#include "core/save/Globals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "meta/gym/GymActions.h"

namespace {

constexpr float PRESSED_SCALE = 0.8f;
constexpr float PRESS_TIME = 0.2f;
constexpr float BOUNCE_SCALE = 1.15f;
constexpr float BOUNCE_TIME = 0.6f;

void SetShown(engine::Component* part, bool shown) {
  // Compares first, so SetActive runs only on a real change.
  if (part && part->Object().ActiveSelf() != shown) part->Object().SetActive(shown);
}

void CentreHorizontally(engine::GameObject& object) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition.x = 0.0f;
    return;
  }
  // Objects without a RectTransform are centred through their plain local position.
  engine::Vec3 at = object.GetTransform().LocalPosition();
  at.x = 0.0f;
  object.GetTransform().SetLocalPosition(at);
}

engine::Vec3 Uniform(float scale) {
  return {scale, scale, scale};
}

bool InStandardLevel() {
  const Globals* globals = Globals::Instance();
  // Missing globals or game data count as not being in a Standard level, so OnCreate then removes
  // the HUD.
  return globals && globals->gameData && globals->gameData->Mode() == GameMode::Standard;
}

}  // namespace

void UI_Powers::OnCreate() {
  engine::Scene& scene = Object().GetScene();
  if (!Globals::IsGymAllowed()) {
    scene.Destroy(&Object());
    return;
  }
  // This instance is part of the count, so a HUD already carried over from an earlier level makes
  // it 2 and the newcomer removes itself.
  if (scene.CountObjectsOfType<UI_Powers>() > 1) {
    DestroyParent();
    return;
  }
  // The parent is what is kept across loads, and so it is also what DestroyParent has to destroy.
  scene.DontDestroyOnLoad(&ParentObject());
  if (!InStandardLevel()) DestroyParent();
}

void UI_Powers::OnActivate() {
  GymActions::DestroyPowerUI.Add(Observable::Callback<>::Of(this, &UI_Powers::DestroyParent));
}

void UI_Powers::OnDeactivate() {
  GymActions::DestroyPowerUI.Remove(Observable::Callback<>::Of(this, &UI_Powers::DestroyParent));
}

engine::GameObject& UI_Powers::ParentObject() const {
  engine::GameObject* parent = Object().Parent();
  // Without a parent the HUD's own object stands in, so the result is always a valid reference.
  return parent ? *parent : Object();
}

void UI_Powers::DestroyParent() {
  Object().GetScene().Destroy(&ParentObject());
}

UI_Powers::PowerWidgets UI_Powers::Widgets(PowerTypes type) const {
  if (type == PowerTypes::Teleport)
    return {teleportPowerButton.Get(), teleportPowerTimer.Get(), teleportPowerTimeCounter.Get(),
            teleportPowerUseCounter.Get()};
  if (type == PowerTypes::KillAll)
    return {killAllPowerButton.Get(), killAllPowerTimer.Get(), killAllPowerTimeCounter.Get(),
            killAllPowerUseCounter.Get()};
  // An unknown type gives four nulls; callers check `button` first and return.
  return {nullptr, nullptr, nullptr, nullptr};
}

void UI_Powers::UpdateMaterialCount(int count) {
  if (engine::Text* text = materialCount.Get()) text->SetText(std::to_string(count) + materialIcon);
}

void UI_Powers::UpdateUseCount(int teleportCharges, int killAllCharges) {
  engine::Button* teleport = teleportPowerButton.Get();
  engine::Button* killAll = killAllPowerButton.Get();
  // A negative count hides a power, while 0 keeps its button on show with no charges left.
  SetShown(teleport, teleportCharges >= 0);
  SetShown(killAll, killAllCharges >= 0);
  const bool teleportShown = teleportCharges >= 0 && teleport;
  const bool killAllShown = killAllCharges >= 0 && killAll;
  // Exactly one button is visible here, so `alone` cannot be null. With charges -1 and 2 the
  // teleport button is hidden and the kill-all button's holder moves to the middle.
  if (teleportShown != killAllShown) {
    engine::Button* alone = teleportShown ? teleport : killAll;
    if (engine::GameObject* holder = alone->Object().Parent()) CentreHorizontally(*holder);
  }
  if (engine::Text* text = teleportPowerUseCounter.Get()) text->SetText(std::to_string(teleportCharges));
  if (engine::Text* text = killAllPowerUseCounter.Get()) text->SetText(std::to_string(killAllCharges));
}

void UI_Powers::StartCooldown(int seconds, PowerTypes type, int charges) {
  const PowerWidgets widgets = Widgets(type);
  if (!widgets.button) return;
  if (widgets.useCounter) widgets.useCounter->SetText(std::to_string(charges));
  // The button locks only on the last charge; with charges left the cooldown runs while the power
  // stays usable.
  if (charges == 0) {
    widgets.button->interactable = false;
    SetShown(widgets.timeCounter, true);
  }
  // A running countdown is not restarted. With 2 charges and 30 seconds, a second use at 20
  // seconds left locks the button but the timer goes on from 20.
  if (widgets.timer && widgets.timer->Remaining() <= 0.0f && !widgets.timer->Running()) {
    widgets.timer->duration = seconds;
    widgets.timer->StartTimer();
  }
}

void UI_Powers::ActivatePower(PowerTypes type) {
  const PowerWidgets widgets = Widgets(type);
  // An interactable button was not locked, so there is nothing to undo.
  if (!widgets.button || widgets.button->interactable) return;
  widgets.button->interactable = true;
  SetShown(widgets.timeCounter, false);
}

void UI_Powers::TeleportUsed(bool first) {
  engine::Button* button = teleportPowerButton.Get();
  if (!button) return;
  engine::TweenSystem::Of(Object().GetScene())
      .ScaleTo(button->Object(), Uniform(first ? PRESSED_SCALE : 1.0f), PRESS_TIME)
      .SetEase(engine::EaseType::OutExpo);
}

void UI_Powers::KillAllUsed() {
  engine::Button* button = killAllPowerButton.Get();
  if (!button) return;
  engine::TweenSystem& tweens = engine::TweenSystem::Of(Object().GetScene());
  // This handle holds the endless bounce. It is stopped before the press so that the two do not
  // both drive the scale, and the scale is reset because a stopped bounce can leave it between 1
  // and 1.15.
  if (killallsequence.IsValid()) {
    killallsequence.Stop();
    button->Object().GetTransform().SetLocalScale(Uniform(1.0f));
  }
  tweens.Sequence(&button->Object())
      .Append(tweens.ScaleTo(button->Object(), Uniform(PRESSED_SCALE), PRESS_TIME)
                  .SetEase(engine::EaseType::OutExpo))
      .Append(tweens.ScaleTo(button->Object(), Uniform(1.0f), PRESS_TIME).SetEase(engine::EaseType::OutExpo));
}

void UI_Powers::KillAllButtonBounce() {
  engine::Button* button = killAllPowerButton.Get();
  if (!button) return;
  // Loops until KillAllUsed stops it through the stored handle.
  killallsequence = engine::TweenSystem::Of(Object().GetScene())
                        .ScaleTo(button->Object(), Uniform(BOUNCE_SCALE), BOUNCE_TIME)
                        .SetEase(engine::EaseType::OutExpo)
                        .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::PingPong);
}
