/*
 * Shows the star count after a localised prefix, or the number alone without a LanguageController;
 * does nothing when no text is set.
 */
#include "ui/panels/UI_WinDescription.h"

#include <string>

#include "core/text/LanguageController.h"
#include "engine/ui/Text.h"

void UI_WinDescription::SetWinDescription(int stars) {
  engine::Text* text = descriptionText.Get();
  if (!text) return;
  LanguageController* language = LanguageController::Instance();
  text->SetText((language ? language->GetStringWithSpaces("WinPanel_Stars") : std::string()) +
                std::to_string(stars));
}
