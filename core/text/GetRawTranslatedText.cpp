/*
 * Looks its key up with GetString, so # and ^ markers reach the label unreplaced. Without a
 * controller the label keeps its text; without a label an error is logged.
 */
#include "core/text/GetRawTranslatedText.h"

#include "core/text/LanguageController.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void GetRawTranslatedText::OnCreate() {
  const LanguageController* controller = LanguageController::Instance();
  if (!controller) return;
  engine::Text* label = GetComponent<engine::Text>();
  if (!label) {
    engine::Log::Error("\"" + Object().Name() + "\" has no text label for \"" + sectionName + "\"");
    return;
  }
  label->SetText(controller->GetString(sectionName));
}
