/*
 * Instantiates the options panel template in the button's own scene when asked to.
 */
#include "ui/options/UI_OptionsButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void UI_OptionsButton::OpenOptionsPanel() {
  if (const engine::Template* panel = optionsPanelPrefab.Get())
    engine::Instantiate(GetScene(), *panel, nullptr, nullptr);
}
