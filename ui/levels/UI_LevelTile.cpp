/*
 * Draws one level's button as locked or with the face and number colour of its score, and passes
 * presses to the picker. InitializePanel draws purely from the fields, so they must be set before
 * it is called, and it must be called again after a change. The picker is searched for among the
 * parents at each press, so a tile works only inside one.
 */
#include "ui/levels/UI_LevelTile.h"

#include <string>

#include "core/audio/AudioController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/levels/UI_LevelPicker.h"

namespace {
constexpr int FULL_SCORE = 3;
}  // namespace

void UI_LevelTile::OnCreate() {
  Btn = GetComponent<engine::Button>();
}

void UI_LevelTile::Initialize(int level, int absoluteLevel, int levelScore, bool locked,
                              const WorldVisuals& visuals) {
  levelId = level;
  absoluteLevelId = absoluteLevel;
  score = levelScore;
  isLocked = locked;
  worldVisuals = visuals;
  InitializePanel();
}

void UI_LevelTile::InitializePanel() {
  if (engine::Text* number = LevelNumber.Get()) number->SetText(std::to_string(absoluteLevelId));
  if (isLocked) {
    ShowLocked();
  } else {
    ShowUnlocked();
  }
  // A locked level is not played from here.
  if (engine::Button* button = Btn.Get()) {
    button->interactable = !isLocked;
    button->RefreshLook();
  }
}

void UI_LevelTile::ShowLocked() {
  if (engine::RectTransform* locked = LockedTile.Get()) locked->Object().SetActive(true);
  if (engine::Image* normal = NormalTile.Get()) normal->Object().SetActive(false);
  if (engine::Image* lock = LockImage.Get()) lock->color = engine::Color::Black();
}

void UI_LevelTile::ShowUnlocked() {
  if (engine::RectTransform* locked = LockedTile.Get()) locked->Object().SetActive(false);
  if (engine::Image* normal = NormalTile.Get()) {
    normal->Object().SetActive(true);
    // A score with no matching sprite leaves the face as it was instead of reading past the list.
    if (score >= 0 && score < static_cast<int>(starsSprites.size())) normal->sprite = starsSprites[score];
  }
  // Score 0 gives UnlockedColor, 1 or 2 gives BasicColor and 3 gives FullStarColor.
  if (engine::Text* number = LevelNumber.Get())
    number->color = score == 0 ? UnlockedColor : score == FULL_SCORE ? FullStarColor : BasicColor;
}

void UI_LevelTile::OnLevelPressed() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
  if (UI_LevelPicker* picker = Object().GetComponentInParent<UI_LevelPicker>())
    picker->OnLevelSelected(absoluteLevelId);
}
