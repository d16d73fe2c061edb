/*
 * Fills the button's label once, on the first frame, and passes its clicks on through
 * _onButtonPressed, so whoever listens there decides what a press does. UpdateVisible never
 * removes the button: it only switches whether it can be pressed and how opaque its group is.
 */
#include "ui/shop/UI_WatchAdButton.h"

#include "core/save/Globals.h"
#include "core/text/LanguageController.h"

namespace {

std::string FormatFirst(std::string format, const std::string& value) {
  const std::string placeholder = "{0}";
  // The search goes on after the inserted value, so a value that itself holds "{0}" is not
  // replaced again and the loop ends.
  for (auto at = format.find(placeholder); at != std::string::npos;
       at = format.find(placeholder, at + value.size()))
    format.replace(at, placeholder.size(), value);
  return format;
}

}  // namespace

void UI_WatchAdButton::OnFirstFrame() {
  if (engine::Button* button = _watchAdButton.Get())
    button->onClick.Connect(this, [this] { WatchV4VCButtonPressed(); });
  engine::Text* text = gainText.Get();
  const LanguageController* language = LanguageController::Instance();
  if (!text || !language) return;
  const Globals* globals = Globals::Instance();
  // Without Globals the label shows 1 gem.
  text->text = FormatFirst(language->GetStringWithSpaces(onGainTextSection),
                           std::to_string(globals ? globals->gemsForRewardAd : 1));
}

void UI_WatchAdButton::UpdateVisible(bool visible) {
  if (engine::Button* button = _watchAdButton.Get()) button->interactable = visible;
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = visible ? 1.0f : HIDDEN_ALPHA;
}

void UI_WatchAdButton::WatchV4VCButtonPressed() {
  _onButtonPressed.Rise();
}
