/*
 * Gathers the child segments and their outside joints at creation, then polls those joints each
 * tick. The first one found without its body starts a fade that writes one shared alpha to the
 * segment sprites and destroys the segments when it completes.
 */
#include "gameplay/props/Rope.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

void Rope::OnCreate() {
  ropeSegments.clear();
  objectAnchors.clear();
  for (engine::GameObject* segment : Object().Children()) {
    ropeSegments.push_back(segment->Handle());
    CollectAnchors(*segment);
  }
  if (HangFirstSegment && !ropeSegments.empty()) ShowPin(ropeSegments.front().Get(), "FirstPin");
  if (HangLastSegment && !ropeSegments.empty()) ShowPin(ropeSegments.back().Get(), "LastPin");
}

void Rope::CollectAnchors(engine::GameObject& segment) {
  for (engine::Joint2D* joint : segment.GetComponents<engine::Joint2D>()) {
    engine::Rigidbody2D* other = joint->ConnectedBody();
    // Segments are direct children of this object, so a body with another parent lies outside the
    // chain. A joint without a body at creation is left out, or the first tick would start the
    // fade.
    if (other && other->Object().Parent() != &Object()) objectAnchors.emplace_back(joint);
  }
}

void Rope::ShowPin(engine::GameObject* segment, const char* pin) {
  if (!segment) return;
  if (engine::GameObject* child = segment->FindChild(pin)) child->SetActive(true);
}

void Rope::Tick() {
  for (const engine::Ref<engine::Joint2D>& ref : objectAnchors) {
    engine::Joint2D* joint = ref.Get();
    if (joint && !joint->ConnectedBody()) {
      // Emptying the list keeps later ticks from starting a second fade. It also ends the loop's
      // iterators, so the return must follow.
      objectAnchors.clear();
      FadeOutRope();
      return;
    }
  }
}

void Rope::FadeOutRope() {
  engine::TweenSystem::Of(GetScene())
      .Value(
          &Object(), 1.0f, 0.0f, [this](float alpha) { OnFadeOutRopeTween(alpha); }, FADE_TIME)
      .SetEase(LINEAR_EASE)
      .OnComplete([this] { DestroyRope(); });
}

void Rope::OnFadeOutRopeTween(float alpha) {
  for (const engine::ObjectRef& ref : ropeSegments)
    if (engine::GameObject* segment = ref.Get())
      if (auto* sprite = segment->GetComponent<engine::SpriteRenderer>()) sprite->color.a = alpha;
}

void Rope::DestroyRope() {
  for (const engine::ObjectRef& ref : ropeSegments)
    if (engine::GameObject* segment = ref.Get()) GetScene().Destroy(segment);
}
