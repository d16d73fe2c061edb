/*
 * Counts presses until the threshold is reached, after which a further press unlocks everything
 * and briefly shows a text.
 */
#include "services/devtools/DebugModeButton.h"

#include "core/save/Globals.h"
#include "engine/scene/GameObject.h"

void DebugModeButton::OnButtonPressed() {
  // With the default of 100, the first 100 presses only count; the 101st and each later one
  // unlock.
  if (clickCount < requiredForDebug) {
    ++clickCount;
    return;
  }
  if (Globals* globals = Globals::Instance()) globals->SetUnlockAll(true);
  if (engine::Text* text = DebugModeText.Get()) StartRoutine(FlashText(&text->Object()));
}

engine::Routine DebugModeButton::FlashText(engine::ObjectRef text) {
  if (engine::GameObject* shown = text.Get()) shown->SetActive(true);
  co_await engine::WaitSeconds(TEXT_SECONDS);
  // Looked up again because the object may have been destroyed during the wait.
  if (engine::GameObject* shown = text.Get()) shown->SetActive(false);
}
