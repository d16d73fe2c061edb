/*
 * Hides the heart's image and marks it used; repeated calls do nothing.
 */
#include "ui/sparehud/UI_Heart.h"

#include "engine/ui/Image.h"

void UI_Heart::UseHeart() {
  if (_isUsed) return;
  if (engine::Image* image = heartImage.Get()) image->SetEnabled(false);
  _isUsed = true;
}
