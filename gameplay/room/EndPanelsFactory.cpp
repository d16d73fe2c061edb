/*
 * Chooses an end panel's template, instantiates it and returns the panel found in it. Creation
 * goes through CreatePanel, which logs a missing template and returns null, so callers must be
 * ready for null. GetLosePanel only looks a template up and makes nothing.
 */
#include "gameplay/room/EndPanelsFactory.h"

#include "core/audio/AudioController.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/panels/UI_LosePanel.h"
#include "ui/panels/UI_WinPanel.h"

UI_LosePanel* EndPanelsFactory::CreateLosePanel(LoseType type, bool /*enableReviveButton*/,
                                                bool /*showSkipLevel*/,
                                                const std::function<void()>& /*action*/) {
  // Comes before the type is looked at, so the in-game sounds are muted even when no panel
  // results.
  if (AudioController* audio = AudioController::Instance()) audio->MuteInGameSounds(true);
  const engine::AssetRef<engine::Template>* panel = nullptr;
  if (type == LoseType::NoAmmo) panel = &losePanelNoAmmo;
  if (type == LoseType::HostageDead) panel = &losePanelHostageDead;
  if (!panel) return nullptr;
  engine::GameObject* created = CreatePanel(*panel);
  // Null can also mean that the instance was made but holds no UI_LosePanel.
  return created ? created->GetComponentInChildren<UI_LosePanel>(true) : nullptr;
}

const engine::Template* EndPanelsFactory::GetLosePanel(LoseType type) const {
  if (type == LoseType::NoAmmo) return losePanelNoAmmo.Get();
  if (type == LoseType::HostageDead) return losePanelHostageDead.Get();
  return nullptr;
}

UI_WinPanel* EndPanelsFactory::CreateWinPanel(int worldId, int coins, int skulls,
                                              std::function<void()> action) {
  engine::GameObject* created = CreatePanel(winPanelPrefab);
  UI_WinPanel* panel = created ? created->GetComponentInChildren<UI_WinPanel>(true) : nullptr;
  // Without a panel the action is dropped unrun, so a caller cannot rely on it to move on.
  if (panel) panel->Initialize(worldId, coins, skulls, std::move(action));
  return panel;
}

engine::GameObject* EndPanelsFactory::CreateNewLevelsSoonPanel() {
  return CreatePanel(newLevelsSoonPrefab);
}

// Takes the asset reference rather than the template, so the error can name the path that failed.
engine::GameObject* EndPanelsFactory::CreatePanel(const engine::AssetRef<engine::Template>& panel) {
  const engine::Template* t = panel.Get();
  if (!t) {
    engine::Log::Error("the end panels factory \"" + Object().Name() + "\" has no template \"" +
                       panel.Path() + "\"");
    return nullptr;
  }
  return engine::Instantiate(*t);
}
