/*
 * Writes the kills needed after a localised prefix, and the kills made against the maximum: 3
 * kills of 10 read "3/10". Without a LanguageController the prefix is empty.
 */
#include "ui/panels/UI_LosePanel_NotEnoughKills.h"

#include <string>

#include "core/text/LanguageController.h"
#include "engine/ui/Text.h"

void UI_LosePanel_NotEnoughKills::SetTexts(int currentKill, int minKill, int maxKill) {
  if (engine::Text* text = loseTypeText.Get()) {
    LanguageController* language = LanguageController::Instance();
    text->SetText((language ? language->GetStringWithNewLinesAndSpaces("LosePanel_NotEnoughKills") : "") +
                  std::to_string(minKill));
  }
  if (engine::Text* text = killCountText.Get())
    text->SetText(std::to_string(currentKill) + "/" + std::to_string(maxKill));
}
