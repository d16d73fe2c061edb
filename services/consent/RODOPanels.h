#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

// The look of the privacy panels, built in code while panel templates cannot yet hold interface
// elements, and the hide animation they end with.
namespace RODOPanels {

constexpr int SORTING_ORDER = 4000;
constexpr float FADE_SECONDS = 0.3f;
// Room kept between a button's label and its edges, in canvas units.
constexpr float LABEL_MARGIN = 14.0f;

struct ButtonSpec {
  std::string label;
  std::function<void()> onClick;
};

// A full-screen panel with a title, a text and a row of buttons; the canvas group of the whole.
engine::CanvasGroup* Build(engine::GameObject& root, const std::string& title, const std::string& text,
                           std::vector<ButtonSpec> buttons);
// The "Hide" animation: a fade of the panel's group to nothing, then `onEnd`.
engine::TweenHandle Hide(engine::GameObject& root, std::function<void()> onEnd);

}  // namespace RODOPanels
