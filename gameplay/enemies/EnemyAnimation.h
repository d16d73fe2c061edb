/*
 * Declares a component that listens to the player's aim and passes the result to an animator.
 */
#pragma once

#include <string_view>

#include "engine/render/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IAimListener.h"

class IAimInput;
class Luchador;

// The enemy looks scared while the player aims at its head.
class EnemyAnimation : public engine::Component, public IAimListener {
 public:
  static constexpr std::string_view ON_LOSE_TRIGGER = "OnLose";
  static constexpr std::string_view AIMING_BOOL = "Aiming";
  static constexpr std::string_view AIMING_INDEX = "AnimationIndex";

  engine::Ref<engine::Animator> animator;
  // How far the cosine between the aim and the direction to the head may fall below 1; the limit
  // itself is excluded.
  float scareOffset = 0.05f;
  // How many scared variants to draw from; at zero or below the index is left alone.
  int scareAnimationAmount = 2;
  engine::Ref<Luchador> luchador;

  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnAimBegin(engine::Vec3 point) override;
  void OnAimUpdate(engine::Vec3 point) override;
  void OnAimEnd(engine::Vec3 point) override;

  bool IsScared(engine::Vec3 point) const;

 private:
  void OnLevelUnfinished();
  IAimInput* Input() const;

  bool registered = false;
};
