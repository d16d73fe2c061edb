#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

// The gym screen's root: the materials the player holds, and the close button.
class UI_Gym : public engine::Component {
 public:
  // Where the menu creates the gym screen from.
  static constexpr const char* TEMPLATE_PATH = "Prefabs/Gym/UI_Gym";

  engine::Ref<engine::Text> materialCount;
  std::string materialIcon = "<sprite index=\"0\">";

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

  void UpdateMaterialCount();
  void Close();
};
