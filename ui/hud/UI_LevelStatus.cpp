/*
 * Keeps no state of its own: setting a status shows the matching image's object, querying reads
 * that object's active flag, and a missing image counts as not shown.
 */
#include "ui/hud/UI_LevelStatus.h"

#include "engine/scene/GameObject.h"

namespace {

void Show(engine::Image* image) {
  if (image) image->Object().SetActive(true);
}

bool Shown(const engine::Image* image) {
  return image && image->Object().ActiveSelf();
}

}  // namespace

void UI_LevelStatus::SetActive() {
  Show(ActiveImage.Get());
}

void UI_LevelStatus::SetCompleted() {
  Show(CompletedImage.Get());
}

bool UI_LevelStatus::IsActive() const {
  return Shown(ActiveImage.Get());
}

bool UI_LevelStatus::IsCompleted() const {
  return Shown(CompletedImage.Get());
}
