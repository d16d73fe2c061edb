/*
 * Moves interface elements down on screens with a notch and leaves them where they are on others.
 * Three of the movers act in OnCreate, while the game-room one waits for its caller to hand over
 * the bullets row.
 */
#include "ui/screen/NotchAdjustments.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/screen/NotchFinder.h"

namespace {

// Works from the current position, so a second call moves the object further.
void MoveDown(engine::GameObject& object, float by) {
  engine::RequireRect(object).anchoredPosition.y -= by;
}

}  // namespace

void MainMenuLogoNotchAdjustment::OnCreate() {
  if (!NotchFinder::IsNotch()) return;
  // An absolute height, so the authored one is replaced, not shifted.
  engine::RequireRect(Object()).anchoredPosition.y = NOTCH_Y;
}

void LevelPickerNotchAdjustment::OnCreate() {
  if (!NotchFinder::IsNotch()) return;
  if (engine::GameObject* image = notchAdjustmentImage.Get()) image->SetActive(true);
  MoveDown(Object(), NOTCH_SHIFT);
}

void WorldBeginNotchAdjustment::OnCreate() {
  if (!NotchFinder::IsNotch()) return;
  MoveDown(Object(), NOTCH_SHIFT);
}

void GameRoomUINotchAdjustment::AdjustGameRoomToNotch(engine::RectTransform* bulletsUI) {
  // The row is remembered even on a screen without a notch.
  bulletsRectTransform = bulletsUI;
  if (!NotchFinder::IsNotch()) return;
  // Call this once per layout: a second call would lower the rows by 180 in all. A row that is not
  // set is skipped.
  ChangeRectTransformVerticalPosition(characterLifesRectTransform.Get());
  ChangeRectTransformVerticalPosition(bulletsRectTransform.Get());
}

void GameRoomUINotchAdjustment::ChangeRectTransformVerticalPosition(engine::RectTransform* rectTransform) {
  if (rectTransform) rectTransform->anchoredPosition.y -= NOTCH_SHIFT;
}
