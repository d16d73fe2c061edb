#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace engine

// One object lifted above the dim layer, with what it had before.
struct TutorialGameObject {
  engine::ObjectRef gameObject;
  bool hadCanvas = false;
  int canvasOrder = 0;
};

// A dim layer over the screen that leaves a chosen list of objects bright and touchable, by drawing
// them above itself.
class TutorialGreyOut : public engine::Component {
 public:
  static constexpr float FADE_TIME = 0.5f;

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::vector<TutorialGameObject> visibleObjects;

  void OnFirstFrame() override;

  void GreyoutExceptObjects(const std::vector<engine::ObjectRef>& exceptions);
  void RevertOrderInLayer();
  void SetOrderInLayer();
  void FadePanel(bool fadesIn);
  void FadingTween(float value);

 private:
  void TakeOwnParts();
};
