#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IThrowIndicator.h"

// The dotted preview of a throw: the ballistic arc of a body of the given mass pushed along the aim
// for one physics step, under the world's gravity times a scale.
class ThrowTrajectory : public engine::Component, public IThrowIndicator {
 public:
  static constexpr float MAX_OVERLAPPING_DISTANCE = 1.75f;
  static constexpr const char* POINTS_PARENT_NAME = "TrajectoryPoints";

  // The arc covers this much flight time, one dot per step.
  float trajectorySimulationTime = 1.0f;
  float trajectorySimulationDelta = 0.05f;
  // The dots shrink along the arc from the first scale to (nearly) the last.
  float firstPointScale = 0.6f;
  float lastPointScale = 0.4f;
  engine::AssetRef<engine::Template> trajectoryPointPrefab;
  engine::ObjectRef trajectoryPointsParentObject;
  std::vector<engine::ObjectRef> points;

  // Zero when the time is shorter than one step, or the step is not a positive length.
  int PointCount() const;

  void Show(engine::Vec3 originForce, engine::Vec3 throwDirection, float force, float mass,
            float gravity) override;
  void Hide() override;
  bool IsOverlapping(engine::Vec3 point) const override;

  void OnCreate() override;
  void OnFirstFrame() override { Hide(); }

 private:
  void MakePoints();
};
