#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

// The level's notice that play needs an internet connection: grows into view on a press made offline
// and shrinks away through its close button.
class UI_NoInternetPanel : public engine::Component {
 public:
  static constexpr float SCALE_TIME = 0.5f;

  // The body whose scale is animated: (0, 0, 0) while hidden.
  engine::ObjectRef panel;
  engine::Ref<engine::Button> btn;

  void OnCreate() override;
  void ShowPanel();
  void ClosePanel();

 private:
  void ScalePanel(float scale);
};
