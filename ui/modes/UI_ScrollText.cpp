/*
 * Changes the carousel's title through a fade. ChangeTextForMode stores the new name and fades
 * out, and ChangeText, run when that fade completes, puts the name on the label and fades back in,
 * 0.4 seconds in all.
 */
#include "ui/modes/UI_ScrollText.h"

#include "core/text/LanguageController.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"

std::string_view UI_ScrollText::ModeNameKey(GameMode mode) {
  switch (mode) {
    case GameMode::Standard:
      return "ModeName_PunchThem";
    case GameMode::Gun:
      return "ModeName_FlamingFists";
    case GameMode::Grenades:
      return "ModeName_Bombs";
    default:
      return {};
  }
}

void UI_ScrollText::OnFirstFrame() {
  _textComponent = GetComponent<engine::Text>();
}

engine::Text* UI_ScrollText::Label() {
  // Looks the label up again if ChangeText runs before the first frame has cached it.
  if (!_textComponent) _textComponent = GetComponent<engine::Text>();
  return _textComponent.Get();
}

void UI_ScrollText::ChangeTextForMode(GameMode mode) {
  const std::string_view key = ModeNameKey(mode);
  // A mode without a key keeps the previous _newText, but the fade still runs.
  if (!key.empty())
    if (const LanguageController* language = LanguageController::Instance())
      _newText = language->GetStringWithNewLines(key);
  engine::TweenSystem::Of(GetScene()).FadeTo(Object(), 0.0f, FADE_TIME).OnComplete([this] { ChangeText(); });
}

void UI_ScrollText::ChangeText() {
  if (engine::Text* label = Label()) label->SetText(_newText);
  engine::TweenSystem::Of(GetScene()).FadeTo(Object(), 1.0f, FADE_TIME);
}
