#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

class GameObject;

// Settings for a whole branch of the interface: the alpha multiplies down the tree; interactable and
// blocksRaycasts hold only when every group above says so.
class CanvasGroup : public Component, public IAlphaTarget {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  float TweenAlpha() const override { return alpha; }
  void SetTweenAlpha(float a) override { alpha = a; }

  // Over the object and its ancestors (enabled groups only).
  static float AlphaAt(const GameObject& object);
  static bool InteractableAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine
