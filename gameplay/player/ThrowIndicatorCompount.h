#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IThrowIndicator.h"

// Several indicators driven as one; a launcher builds it from every indicator on its object.
class ThrowIndicatorCompount : public IThrowIndicator {
 public:
  ThrowIndicatorCompount() = default;
  explicit ThrowIndicatorCompount(const std::vector<IThrowIndicator*>& from);

  void Show(engine::Vec3 originForce, engine::Vec3 throwDirection, float force, float mass,
            float gravity) override;
  void Hide() override;
  // Asks in order and stops at the first that overlaps.
  bool IsOverlapping(engine::Vec3 point) const override;

  // Indicators are components, held by weak handle.
  std::vector<engine::Ref<IThrowIndicator>> indicators;
};
