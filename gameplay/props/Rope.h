#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/physics/Joint2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

enum class SegmentSelectionMode { RoundRobin = 0, Random = 1 };
enum class LineOverflowMode { Round = 0, Shrink = 1, Extend = 2 };

// A chain authored as a row of jointed segment objects under this one. It watches the joints that tie
// it to bodies outside the chain and, once one of those bodies is gone, fades out and removes its
// segments; this object stays.
class Rope : public engine::Component {
 public:
  static constexpr float FADE_TIME = 0.15f;
  static constexpr int LINEAR_EASE = 21;

  // How the chain was laid out when the level was made; only the hang flags are read in play.
  std::vector<engine::AssetRef<engine::Template>> SegmentsPrefabs;
  SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
  LineOverflowMode OverflowMode = LineOverflowMode::Round;
  bool useBendLimit = true;
  int bendLimit = 45;
  bool HangFirstSegment = false;
  engine::Vec2 FirstSegmentConnectionAnchor;
  engine::Vec2 LastSegmentConnectionAnchor;
  bool HangLastSegment = false;
  bool BreakableJoints = false;
  float BreakForce = 100.0f;
  float overlapFactor = -0.23f;
  std::vector<engine::Vec3> nodes{{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}};
  bool WithPhysics = true;

  std::vector<engine::ObjectRef> ropeSegments;
  std::vector<engine::Ref<engine::Joint2D>> objectAnchors;
  bool fadingOutRope = false;

  void OnCreate() override;
  void Tick() override;

  void FadeOutRope();
  void DestroyRope();
  void OnFadeOutRopeTween(float alpha);

 private:
  void CollectAnchors(engine::GameObject& segment);
  void ShowPin(engine::GameObject* segment, const char* pin);
};
