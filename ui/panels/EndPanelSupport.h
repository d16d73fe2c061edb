#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/audio/AudioController.h"
#include "core/text/LanguageController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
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

// A part of the panel grows from nothing to `end` on the way in and shrinks back to nothing on the way out.
inline engine::TweenHandle Grow(engine::Component& panel, float end, bool in, float time, float delay,
                                std::function<void(float)> step) {
  return engine::TweenSystem::Of(panel.GetScene())
      .Value(&panel.Object(), in ? 0.0f : end, in ? end : 0.0f, std::move(step), time)
      .SetDelay(delay);
}

// The backdrop fades evenly; once it has faded out the panel goes.
inline void FadeShadow(engine::Component& panel, bool fadesIn, float time, float delay,
                       std::function<void(float)> step) {
  engine::TweenHandle tween =
      Grow(panel, 1.0f, fadesIn, time, delay, std::move(step)).SetEase(engine::EaseType::Linear);
  if (!fadesIn) tween.OnComplete([&panel] { CallDestroyPanel(panel.Object()); });
}

}  // namespace EndPanelSupport
