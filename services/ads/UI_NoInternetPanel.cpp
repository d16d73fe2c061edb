/*
 * Shows and hides a panel by tweening its scale between 0 and 1, with the close button enabled
 * only between ShowPanel and ClosePanel.
 */
#include "services/ads/UI_NoInternetPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"

void UI_NoInternetPanel::OnCreate() {
  if (engine::Button* button = btn.Get()) button->SetEnabled(false);
}

void UI_NoInternetPanel::ShowPanel() {
  if (engine::Button* button = btn.Get()) button->SetEnabled(true);
  ScalePanel(1.0f);
}

void UI_NoInternetPanel::ClosePanel() {
  // Disabled before the shrink begins, so the button takes no second press meanwhile.
  if (engine::Button* button = btn.Get()) button->SetEnabled(false);
  ScalePanel(0.0f);
}

void UI_NoInternetPanel::ScalePanel(float scale) {
  engine::GameObject* body = panel.Get();
  if (!body) return;
  engine::TweenSystem::Of(GetScene()).ScaleTo(*body, {scale, scale, scale}, SCALE_TIME);
}
