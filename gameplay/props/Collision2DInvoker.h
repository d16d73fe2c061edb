/*
 * Passes contact begin, end and stay straight to the matching event, without filtering by layer or
 * speed, so whatever is bound there must do its own choosing.
 */
#pragma once

#include "engine/scene/Component.h"
#include "gameplay/props/PropEvents.h"

// Hands its object's contacts to events the template binds.
class Collision2DInvoker : public engine::Component {
 public:
  Collision2DEvent OnEnterActions;
  Collision2DEvent OnExitActions;
  Collision2DEvent OnStayActions;

  void OnContactBegin(const engine::Contact2D& contact) override { OnEnterActions.Raise(contact); }
  void OnContactEnd(const engine::Contact2D& contact) override { OnExitActions.Raise(contact); }
  void OnContactStay(const engine::Contact2D& contact) override { OnStayActions.Raise(contact); }
};
