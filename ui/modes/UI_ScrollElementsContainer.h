#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

class UI_ScrollElement;
class UI_ScrollText;

// The carousel's pages: keeps the centred page's play button active and the title on its mode.
class UI_ScrollElementsContainer : public engine::Component {
 public:
  // Lets the play buttons settle their unlock state at their own first frame.
  static constexpr float INIT_DELAY = 0.1f;

  engine::Ref<UI_ScrollText> text;
  std::vector<engine::Ref<UI_ScrollElement>> _elements;
  int lastValidPageId = 0;
  bool _isInit = false;

  void OnFirstFrame() override;

  void OnPageChanged(int page);
  engine::Routine Init();

 private:
  void ActivateOnly(int index);
};
