#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The world intro's entrance: the picture slides and turns into place from the lower right, the backdrop
// and grid shift colour, the texts fade in.
class WorldBeginAnimation : public engine::Component {
 public:
  static constexpr float START_ANGLE = -45.0f;

  std::vector<engine::Ref<engine::Text>> texts;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Image> gridImage;
  engine::Ref<engine::RectTransform> generalImage;
  engine::Color backgroundStartColor = engine::Color::White();
  engine::Color backgroundEndColor = engine::Color::White();
  engine::Color gridStartColor = engine::Color::White();
  engine::Color gridEndColor = engine::Color::White();
  float generalAnimationTime = 1.0f;
  float lightAnimationTime = 1.0f;
  float lightDelay = 0.5f;
  float textAnimationTime = 0.5f;
  float textAnimationDelay = 0.5f;
  engine::Vec2 generalDestination{};
  engine::Vec2 generalStartPosition{};

  void OnFirstFrame() override;

  void GeneralAnimationStep(float percent);
  void LightAnimationStep(float percent);
  void TextAnimationStep(float percent);
};
