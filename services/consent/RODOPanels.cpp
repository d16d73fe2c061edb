/*
 * Builds a privacy panel on a given root and fades it out again. Build gives the root a canvas, a
 * canvas group, a dim layer and a box with title, text and a button row; Hide later finds that
 * group on the root to stop input before the fade.
 */
#include "services/consent/RODOPanels.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimplePanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"

using namespace engine;

namespace RODOPanels {

namespace {

// Three buttons share the panel's width: a long word shrinks to stay inside its button on narrow screens.
void FitLabel(Button& button) {
  GameObject* label = button.Object().FindDeepChild("Label");
  Text* text = label ? label->GetComponent<Text>() : nullptr;
  if (!text) return;
  // Best fit works between these two bounds, so the size the button gave its label becomes the
  // ceiling and 24 the floor.
  text->maxSize = text->fontSize;
  text->minSize = 24;
  text->bestFit = true;
  RequireRect(*label).sizeDelta.x -= 2.0f * LABEL_MARGIN;
}

}  // namespace

CanvasGroup* Build(GameObject& root, const std::string& title, const std::string& text,
                   std::vector<ButtonSpec> buttons) {
  SimplePanel::MakeRootCanvas(root, SORTING_ORDER);
  CanvasGroup* group = root.GetComponent<CanvasGroup>();
  if (!group) group = root.AddComponent<CanvasGroup>();
  SimplePanel::AddImage(root, "Dim", {0, 0}, {1, 1}, {0.0f, 0.0f, 0.0f, 0.65f});
  Image* panel =
      SimplePanel::AddImage(root, "Panel", {0.08f, 0.3f}, {0.92f, 0.7f}, {0.97f, 0.97f, 0.98f, 1.0f});
  SimplePanel::Round(*panel, 40);
  const Color ink{0.12f, 0.13f, 0.17f, 1.0f};
  SimplePanel::AddText(panel->Object(), "Title", {0.06f, 0.8f}, {0.94f, 0.95f}, title, 60, ink);
  SimplePanel::AddText(panel->Object(), "Text", {0.08f, 0.4f}, {0.92f, 0.78f}, text, 40, ink);
  // The row spans 0.06 to 0.94 of the box. With three buttons each share is about 0.293; the 0.01
  // taken off both sides puts the first at 0.07 to 0.343 and leaves 0.02 between neighbours. An
  // empty list divides by one instead of zero.
  const float width = 0.88f / static_cast<float>(buttons.empty() ? 1 : buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const float left = 0.06f + width * static_cast<float>(i);
    Button* button =
        SimplePanel::AddButton(panel->Object(), "Button" + std::to_string(i), {left + 0.01f, 0.07f},
                               {left + width - 0.01f, 0.3f}, buttons[i].label, {0.25f, 0.42f, 0.78f, 1.0f});
    if (buttons[i].onClick) button->onClick.Connect(std::move(buttons[i].onClick));
    FitLabel(*button);
  }
  return group;
}

TweenHandle Hide(GameObject& root, std::function<void()> onEnd) {
  if (auto* group = root.GetComponent<CanvasGroup>()) group->interactable = false;
  return TweenSystem::Of(root.GetScene()).FadeTo(root, 0.0f, FADE_SECONDS).OnComplete(std::move(onEnd));
}

}  // namespace RODOPanels
