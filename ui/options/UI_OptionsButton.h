#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"

// A button that opens the options panel over whatever screen holds it.
class UI_OptionsButton : public engine::Component {
 public:
  engine::AssetRef<engine::Template> optionsPanelPrefab;

  void OpenOptionsPanel();
};
