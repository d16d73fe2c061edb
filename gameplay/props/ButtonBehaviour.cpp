/*
 * Turns a zone entry into a lasting press: a flag is latched, the bound event is raised, then the
 * look changes and the collider goes off. Both kinds of button latch before raising, so a handler
 * that comes back into the same button finds the press already made.
 */
#include "gameplay/props/ButtonBehaviour.h"

#include "core/GameActions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void ButtonBehaviour::OnCreate() {
  collider = Object().GetComponent<engine::Collider2D>();
}

void ButtonBehaviour::OnZoneEnter(engine::Collider2D&) {
  PressButton();
}

void ButtonBehaviour::PressButton() {
  if (pressed) return;
  pressed = true;
  linkedAction.Raise();
  engine::Transform& t = GetTransform();
  // The offset is added to the current position rather than set, so the guard above is what keeps
  // repeated calls from pushing the button ever deeper.
  t.SetLocalPosition(t.LocalPosition() + pushOffset);
  if (auto* sound = buttonActivationSound.Get()) sound->Play();
  if (auto* own = collider.Get()) own->SetEnabled(false);
  if (changeSpriteAfterPressed)
    if (auto* sprite = buttonSprite.Get()) sprite->sprite = pressedSprite;
  GameActions::OnButtonPropPressed.Invoke();
}

void DestructableButton::OnCreate() {
  collider = Object().GetComponent<engine::Collider2D>();
}

void DestructableButton::OnZoneEnter(engine::Collider2D&) {
  if (fired_) return;
  fired_ = true;
  OnPressed.Raise();
  if (engine::GameObject* cap = pushObject.Get()) cap->SetActive(false);
  if (auto* own = collider.Get()) own->SetEnabled(false);
}
