/*
 * Declares the state shared between a post and its wall. The wall assigns the index, lays the beam
 * and reads IsActive before sweeping, while the post keeps its own timer and look.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {
class Material;
}
class ElectricWall;

// One post of an electric wall and the beam from it to the next post.
class ElectricWallSegment : public engine::Component {
 public:
  bool startDisabled = false;
  // When false, the state set at the first frame is not changed by the timer.
  bool changeActiveState = false;
  float startWait = 0.0f;
  float activeTime = 1.0f;
  float inactiveTime = 1.0f;
  engine::Ref<engine::SpriteRenderer> segmentRenderer;
  engine::Ref<engine::SpriteRenderer> electricity;
  engine::Ref<engine::ParticleSystem> sparkParticles;
  // Added to the drawn length alone; the wall's sweep still runs from post to post.
  float electricityGfxOffset = 0.0f;
  std::string activeSprite;
  std::string disabledSprite;
  // Assigned by the wall and handed back to it when this post needs its beams laid again.
  int segmentIndex = 0;
  float timer = 0.0f;
  engine::Ref<ElectricWall> wall;

  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;

  void UpdateElectricity(engine::Vec2 start, engine::Vec2 end);
  void UpdateShaderValues();
  void SetAsLastOnOpenPath();
  void SetElectricityActive(bool active);
  // The last post of an open wall answers false even while switched on, so no unseen beam is
  // swept.
  bool IsActive() const { return isActive && !isLastOnOpenPath; }
  bool IsLastOnOpenPath() const { return isLastOnOpenPath; }
  // The post's guideway walker moved it.
  void WalkerMoved() { requestUpdateTransform = true; }

 private:
  engine::Material* BeamMaterial() const;

  // False until the starting state is applied, so a post is not swept before it has been switched
  // on.
  bool isActive = false;
  bool isLastOnOpenPath = false;
  bool requestUpdateTransform = false;
};
