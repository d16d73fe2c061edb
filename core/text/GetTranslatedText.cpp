/*
 * Looks up sectionName at creation and passes the result to the virtual SetText, so a subclass can
 * present the text differently. withNewLines picks which marker is replaced: # by a line break, or
 * ^ by a space.
 */
#include "core/text/GetTranslatedText.h"

#include "core/text/LanguageController.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void GetTranslatedText::OnCreate() {
  const LanguageController* controller = LanguageController::Instance();
  if (!controller) return;
  SetText(withNewLines ? controller->GetStringWithNewLines(sectionName)
                       : controller->GetStringWithSpaces(sectionName));
}

void GetTranslatedText::SetText(const std::string& text) {
  engine::Text* label = GetComponent<engine::Text>();
  if (!label) {
    engine::Log::Error("\"" + Object().Name() + "\" has no text label for \"" + sectionName + "\"");
    return;
  }
  label->SetText(text);
}
