#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class RectTransform;
}

// Folds and unfolds a rectangle between two sizes; buttons in templates call it.
class UI_FoldoutPanel : public engine::Component {
 public:
  static constexpr float DEFAULT_ANIMATION_TIME = 0.3f;

  engine::Vec2 UnfoldedPanelSize{};
  engine::Vec2 FoldedPanelSize{};
  float animationTime = DEFAULT_ANIMATION_TIME;
  engine::Ref<engine::RectTransform> foldRectTransform;
  // 0 folded, 1 unfolded.
  float foldProgress = 0.0f;

  void OnFirstFrame() override;

  // Each starts only from its own end: unfolding from fully folded, folding from anything but folded.
  void UnfoldPanel();
  void FoldPanel();
  void SetFold(float progress);
  bool IsUnfolded() const { return foldProgress == 1.0f; }

 private:
  void TweenFold(float from, float to);
};
