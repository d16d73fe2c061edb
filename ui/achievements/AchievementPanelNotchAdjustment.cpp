/*
 * On a screen with a notch, shortens its own rectangle by NOTCH_SHIFT once at creation and offsets
 * its position by a pivot-weighted share.
 */
#include "ui/achievements/AchievementPanelNotchAdjustment.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/screen/NotchFinder.h"

void AchievementPanelNotchAdjustment::OnCreate() {
  if (!NotchFinder::IsNotch()) return;
  engine::RectTransform& rect = engine::RequireRect(Object());
  rect.sizeDelta.y -= NOTCH_SHIFT;
  rect.anchoredPosition.y -= NOTCH_SHIFT * (1.0f - rect.pivot.y);
}
