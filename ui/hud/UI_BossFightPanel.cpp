/*
 * Runs the opening of a boss level as a chain in which each step starts the next: scale up, hold,
 * scale down, an optional shake, then the fight. Tween callbacks start routines for the steps that
 * have to wait. The panel destroys itself at the end, or at once when the scene has no boss.
 */
#include "ui/hud/UI_BossFightPanel.h"

#include <vector>

#include "core/audio/AudioController.h"
#include "core/room/CameraShake.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

void UI_BossFightPanel::OnFirstFrame() {
  const std::vector<IBoss*> bosses = GetScene().FindObjectsOfType<IBoss>();
  AudioController* audio = AudioController::Instance();
  if (bosses.empty()) {
    if (audio) audio->PlayBossMusic(false);
    GetScene().Destroy(&Object());
    return;
  }
  if (audio) audio->StopBackgroungMusic();
  // Our levels hold one boss each; a second one would stay waiting.
  _boss = bosses.front();
  engine::Transform& t = GetTransform();
  // Must be read before the scale is set to zero, as it is the target of the opening tween.
  authoredScale = t.LocalScale();
  t.SetLocalScale({0.0f, 0.0f, 0.0f});
  engine::TweenSystem::Of(GetScene()).ScaleTo(Object(), authoredScale, SCALE_TIME).OnComplete([this] {
    OnScaledUp();
  });
}

void UI_BossFightPanel::OnScaledUp() {
  StartRoutine(HidePanel());
}

engine::Routine UI_BossFightPanel::HidePanel() {
  co_await engine::WaitSeconds(HOLD_TIME);
  engine::TweenSystem::Of(GetScene()).ScaleTo(Object(), {0.0f, 0.0f, 0.0f}, SCALE_TIME).OnComplete([this] {
    OnScaledDown();
  });
}

void UI_BossFightPanel::OnScaledDown() {
  StartRoutine(OnScaleDownCor());
  if (AudioController* audio = AudioController::Instance()) audio->PlayBossMusic(true);
}

engine::Routine UI_BossFightPanel::OnScaleDownCor() {
  IBoss* boss = _boss.Get();
  // With the current constants the rock boss starts about 4.5 seconds after the panel's first
  // frame, and the others after about 3.
  if (boss && boss->Boss() == BossType::Rock) {
    ShakeCamera();
    co_await engine::WaitSeconds(FIGHT_AFTER_SHAKE);
  }
  // Looked up again because the boss may have been destroyed during the wait.
  if (IBoss* fighting = _boss.Get()) fighting->StartFight();
  GetScene().Destroy(&Object());
}

void UI_BossFightPanel::ShakeCamera() {
  CameraShake* shake = GetScene().FindObjectOfType<CameraShake>();
  if (!shake) return;
  shake->shakeSpeed = SHAKE_SPEED;
  shake->shakeRange = SHAKE_RANGE;
  shake->shakeTime = SHAKE_TIME;
  shake->StartShake();
}
