/*
 * Fades the panel in on its first frame, then either loads the game room for its mode or fades out
 * again.
 */
#include "ui/panels/ModeUnlockedPanelController.h"

#include "core/audio/AudioController.h"
#include "core/boot/LoadingCanvasController.h"
#include "core/levels/GameProgress.h"
#include "core/levels/GameplayeHelper.h"
#include "engine/scene/GameObject.h"
#include "ui/panels/CanvasPanelAnimation.h"

void ModeUnlockedPanelController::OnCreate() {
  panelAnimation = GetComponent<CanvasPanelAnimation>();
}

void ModeUnlockedPanelController::OnFirstFrame() {
  if (CanvasPanelAnimation* animation = panelAnimation.Get()) animation->FadeIn();
}

void ModeUnlockedPanelController::OnGoToModeButtonPressed() {
  GameProgress* progress = GameProgress::Instance();
  GameModeProgress* modeProgress = progress ? progress->GetProgress(gameMode) : nullptr;
  if (!modeProgress) return;
  // The game data has to be set up before the scene loads; on failure the panel simply stays.
  if (!GameplayeHelper::InitializeGameData(gameMode, modeProgress->LastUnlockedLevel().absoluteLevelId))
    return;
  LoadingCanvasController::LoadScene(GAME_ROOM_SCENE);
}

void ModeUnlockedPanelController::OnBackAction() {
  CanvasPanelAnimation* animation = panelAnimation.Get();
  // The flag drops at the first fade step away from 1, so a press in mid-fade neither plays the
  // sound nor restarts the fade.
  if (!animation || !animation->Interactable()) return;
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
  animation->FadeOut();
}
