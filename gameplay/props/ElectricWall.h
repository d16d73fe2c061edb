#pragma once

#include <array>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class ElectricWallSegment;

// Beams strung between the posts below it; everything under a live beam that carries a laser
// effector hears of it every physics step.
class ElectricWall : public engine::Component {
 public:
  static constexpr int MAX_HITS_PER_BEAM = 3;

  bool closed = false;
  engine::LayerMask killMask = 0;
  float killAreaSize = 0.1f;
  std::vector<engine::Ref<ElectricWallSegment>> segments;

  void OnCreate() override;
  void PhysicsTick() override;

  void UpdateSegmentAt(int index);
  int SegmentCount() const { return static_cast<int>(segments.size()); }

 private:
  ElectricWallSegment* SegmentAt(int index) const;
  void LayBeam(int from, int to);
  void SweepBeam(ElectricWallSegment& from, const ElectricWallSegment& to);

  std::array<engine::RaycastHit2D, MAX_HITS_PER_BEAM> hits{};
};
