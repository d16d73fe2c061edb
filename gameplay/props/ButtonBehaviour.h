#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/data/Event.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

// A push-button pressed for good by the first thing that enters it.
class ButtonBehaviour : public engine::Component {
 public:
  engine::Event<> linkedAction;
  bool changeSpriteAfterPressed = false;
  std::string pressedSprite;
  engine::Ref<engine::SpriteRenderer> buttonSprite;
  engine::Ref<engine::AudioSource> buttonActivationSound;
  engine::Vec3 pushOffset{};
  engine::Ref<engine::Collider2D> collider;
  bool pressed = false;

  void OnCreate() override;
  void OnZoneEnter(engine::Collider2D& other) override;

  void PressButton();
};

// A breakable button: the first touch knocks its cap off and fires its event.
class DestructableButton : public engine::Component {
 public:
  engine::ObjectRef pushObject;
  engine::Event<> OnPressed;
  engine::Ref<engine::Collider2D> collider;

  void OnCreate() override;
  void OnZoneEnter(engine::Collider2D& other) override;

 private:
  // Several touches of one step arrive after the collider is already off.
  bool fired_ = false;
};
