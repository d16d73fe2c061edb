/*
 * Shows a line while the player aims: begin enables and draws it, updates redraw it and end hides
 * it. Both ends are worked out anew on each call, so the line keeps up with a moving start point.
 */
#include "gameplay/player/DirectionAimer.h"

#include "engine/scene/GameObject.h"

void DirectionAimer::OnCreate() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
  // Follows the renderer lookup because it borrows that renderer's object.
  if (!aimTransform)
    if (engine::LineRenderer* line = lineRenderer.Get()) aimTransform = line->Object().Handle();
}

void DirectionAimer::OnAimBegin(engine::Vec3 point) {
  if (engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(true);
  Aim(point);
}

void DirectionAimer::OnAimEnd(engine::Vec3 /*point*/) {
  if (engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
}

void DirectionAimer::Aim(engine::Vec3 direction) {
  engine::LineRenderer* line = lineRenderer.Get();
  const engine::GameObject* start = aimTransform.Get();
  if (!line || !start) return;
  const engine::Vec3 from = start->GetTransform().Position();
  // The drag input's vector is used as it comes, so its length stretches the line.
  line->useWorldSpace = true;
  line->points = {from, from + direction * lineLength};
}
