/*
 * Sizes a rectangle as a blend of its two sizes by foldProgress, which both the tween and the
 * first frame set through SetFold. The tween runs on real time instead of game time.
 */
#include "ui/panels/UI_FoldoutPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"

void UI_FoldoutPanel::OnFirstFrame() {
  SetFold(0.0f);
}

void UI_FoldoutPanel::UnfoldPanel() {
  if (foldProgress != 0.0f) return;
  TweenFold(0.0f, 1.0f);
}

void UI_FoldoutPanel::FoldPanel() {
  if (foldProgress == 0.0f) return;
  TweenFold(foldProgress, 0.0f);
}

void UI_FoldoutPanel::TweenFold(float from, float to) {
  const engine::Ref<UI_FoldoutPanel> self(this);
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), from, to,
          [self](float p) {
            if (UI_FoldoutPanel* panel = self.Get()) panel->SetFold(p);
          },
          animationTime)
      .SetEase(engine::EaseType::OutBack)
      .SetRealTime(true);
}

void UI_FoldoutPanel::SetFold(float progress) {
  foldProgress = progress;
  if (engine::RectTransform* rect = foldRectTransform.Get())
    rect->SetSize(FoldedPanelSize + (UnfoldedPanelSize - FoldedPanelSize) * progress);
}
