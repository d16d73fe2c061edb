#pragma once

#include <algorithm>
#include <string>

#include "core/audio/AudioController.h"
#include "core/text/LanguageController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

// Small steps the end-of-level panels share.
namespace EndPanelSupport {

// How long a panel waits for an interstitial's closed notice before it goes on regardless (real time).
constexpr float AD_WAIT_LIMIT_SECONDS = 10.0f;

inline void PlayButtonSound() {
  if (AudioController* audio = AudioController::Instance()) audio->PlayButtonSound();
}

// "<world text> <number>", the world line of the win and lose panels.
inline std::string LevelLine(int number) {
  LanguageController* language = LanguageController::Instance();
  return (language ? language->GetString("EndPanel_Level") : std::string()) + " " + std::to_string(number);
}

inline float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

// The per-step scale of an animated part, when the template has it.
inline void SetScale(const engine::Ref<engine::RectTransform>& rect, float x, float y) {
  if (engine::RectTransform* r = rect.Get()) r->Object().GetTransform().SetLocalScale({x, y, 1.0f});
}

// What "DestroyPanel" by name does on the panel object: every component that has the operation.
inline void CallDestroyPanel(engine::GameObject& panel) {
  for (engine::Component* component : panel.GetComponents<engine::Component>())
    engine::ComponentRegistry::Instance().Call(*component, "DestroyPanel");
}

}  // namespace EndPanelSupport
