#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

// What the panels that slide in from below share: the panel's height, and the tween that moves it.
namespace SlidingPanel {

// An interface element moves by its anchored position, as its local position is not drawn.
void SetHeight(engine::GameObject* panel, float y);

// A value tween from `from` to `to` calling the owner's PanelTween each step, and its DestroyPanel at the
// end when `destroys`; an owner gone meanwhile is left alone.
template <class Owner>
void Tween(Owner& owner, float from, float to, float time, engine::EaseType ease, bool destroys) {
  const engine::Ref<Owner> self(&owner);
  engine::TweenHandle tween = engine::TweenSystem::Of(owner.GetScene())
                                  .Value(
                                      &owner.Object(), from, to,
                                      [self](float y) {
                                        if (Owner* panel = self.Get()) panel->PanelTween(y);
                                      },
                                      time)
                                  .SetEase(ease);
  if (destroys)
    tween.OnComplete([self] {
      if (Owner* panel = self.Get()) panel->DestroyPanel();
    });
}

}  // namespace SlidingPanel
