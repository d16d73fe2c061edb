#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class TutorialGreyOut;

// A button's way to grey out the screen around its list of objects, through the screen's grey-out.
class TutorialGreyButton : public engine::Component {
 public:
  std::vector<engine::ObjectRef> visibleGameObjects;
  engine::Ref<TutorialGreyOut> tutorialGreyOut;

  void OnFirstFrame() override;
  void GreyOutObjects();
  void RevertGreyOut();
};
