#pragma once

#include "engine/scene/Handle.h"

namespace engine {
class Scene;
}

// The aim inputs' way to the level's no-internet panel. The panel belongs to the services, which
// gameplay does not include, so it is found by its registered type name and shown through its
// registered operation.
class NoInternetPanelLink {
 public:
  static constexpr const char* PANEL_TYPE = "UI_NoInternetPanel";
  static constexpr const char* SHOW_OPERATION = "ShowPanel";

  bool IsFound() const { return static_cast<bool>(panel); }
  void Find(const engine::Scene& scene);
  // False when the scene holds no panel: the press is dropped all the same.
  bool Show();

 private:
  engine::Ref<engine::Component> panel;
};
