/*
 * Writes the level label once, on the first frame, from a translated word and the current world's
 * id.
 */
#include "ui/sparehud/UI_LevelNumber.h"

#include <string>

#include "core/room/ICurrentWorld.h"
#include "core/text/LanguageController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

void UI_LevelNumber::OnFirstFrame() {
  engine::Text* text = Object().GetComponentInChildren<engine::Text>();
  const ICurrentWorld* room = GetScene().FindObjectOfType<ICurrentWorld>();
  const LanguageController* language = LanguageController::Instance();
  if (!text || !room) return;
  // Without a language controller the word is empty, and world 5 reads as a space and "5".
  const std::string level = language ? language->GetString(LEVEL_KEY) : std::string();
  text->SetText(level + " " + std::to_string(room->CurrentWorldId()));
}
