/*
 * Keeps the button's label in step with the achievements manager. On the first frame it either
 * shows the count or starts the spinner and waits for the loaded notification, which swaps the
 * spinner for the count. While active it also listens for unlocks, each of which rewrites the
 * count.
 */
#include "ui/achievements/AchievmentsButton.h"

#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/achievements/AchievementsUiSupport.h"
#include "ui/achievements/UI_AchievementPanelController.h"

// Built afresh for both Add and Remove from the same object and method, so the two calls always
// describe the same listener.
Observable::Callback<AchievementSaveData&, AchievementDefinition&> AchievmentsButton::UnlockListener() {
  return Observable::Callback<AchievementSaveData&, AchievementDefinition&>::Of(
      this, &AchievmentsButton::RefreshButton);
}

Observable::Callback<> AchievmentsButton::LoadedListener() {
  return Observable::Callback<>::Of(this, &AchievmentsButton::RefreshButtonOnAchievementsLoaded);
}

void AchievmentsButton::OnActivate() {
  if (AchievementsManager* manager = AchievementsManager::Instance())
    manager->OnAchivementUnlock.Add(UnlockListener());
}

void AchievmentsButton::OnDeactivate() {
  // The manager may already be gone when the button is deactivated, and then there is nothing to
  // unsubscribe from.
  AchievementsManager* manager = AchievementsManager::Existing();
  if (!manager) return;
  manager->OnAchivementUnlock.Remove(UnlockListener());
  manager->OnAchievementsLoadedFromGoogle.Remove(LoadedListener());
}

void AchievmentsButton::OnFirstFrame() {
  AchievementsManager* manager = AchievementsManager::Instance();
  if (manager && manager->achievementsLoaded) {
    RefreshCounter();
    return;
  }
  // Also reached when there is no manager; the spinner then turns with no notification to stop it.
  ShowSpinnerAndHideNumbers();
  if (manager) manager->OnAchievementsLoadedFromGoogle.Add(LoadedListener());
}

void AchievmentsButton::ShowSpinnerAndHideNumbers() {
  if (engine::Image* image = spinner.Get()) image->Object().SetActive(true);
  // Must be set before the routine starts, because RotateSpinner tests it first and would end at
  // once.
  rotateSpinner = true;
  StartRoutine(RotateSpinner());
  if (engine::Text* counter = AchievmentsCountText.Get()) counter->Object().SetActive(false);
}

void AchievmentsButton::HideSpinnerAndShowNumbers() {
  // Ends the routine indirectly: its loop sees the cleared flag when it next resumes.
  rotateSpinner = false;
  if (engine::Image* image = spinner.Get()) image->Object().SetActive(false);
  if (engine::Text* counter = AchievmentsCountText.Get()) counter->Object().SetActive(true);
}

engine::Routine AchievmentsButton::RotateSpinner() {
  while (rotateSpinner) {
    if (engine::Image* image = spinner.Get()) {
      engine::Transform& transform = image->Object().GetTransform();
      engine::Vec3 euler = transform.LocalEulerAngles();
      // Scaling by frame time keeps the speed independent of frame rate: a 0.02 s frame adds 0.2
      // degrees, and a full turn takes 36 s.
      euler.z += SPINNER_DEGREES_PER_SECOND * engine::Time::DeltaTime();
      transform.SetLocalEulerAngles(euler);
    }
    co_await engine::NextFrame();
  }
}

void AchievmentsButton::RefreshButtonOnAchievementsLoaded() {
  const AchievementsManager* manager = AchievementsManager::Instance();
  // The notification alone is not trusted; the spinner stays until the manager's own flag confirms
  // the load.
  if (!manager || !manager->achievementsLoaded) return;
  HideSpinnerAndShowNumbers();
  RefreshCounter();
}

// The arguments are ignored, since the count is read again in full from the manager.
void AchievmentsButton::RefreshButton(AchievementSaveData&, AchievementDefinition&) {
  RefreshCounter();
}

void AchievmentsButton::RefreshCounter() {
  const AchievementsManager* manager = AchievementsManager::Instance();
  if (engine::Text* counter = AchievmentsCountText.Get(); counter && manager)
    counter->text = achievementsui::Counter(manager->GetUnlockedAchievementsCount(),
                                            manager->GetTotalAchievementsCount());
}

void AchievmentsButton::OnButtonPressed() {
  achievementsui::PlayButtonSound();
  const engine::Template* prefab = achievementPanelPrefab.Get();
  // A missing prefab, a failed instantiation or a prefab without the controller each end the press
  // quietly, after the sound.
  engine::GameObject* made = prefab ? engine::Instantiate(*prefab) : nullptr;
  if (auto* panel = made ? made->GetComponentInChildren<UI_AchievementPanelController>(true) : nullptr)
    panel->Initialize();
}
