/*
 * Draws a line through the objects that carry joints, following their positions each tick. The
 * list is gathered at creation and again when the line or the first point is gone.
 */
#include "gameplay/props/RopeLineRenderer.h"

#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

void RopeLineRenderer::Collect() {
  lineRenderer = GetComponent<engine::LineRenderer>();
  points.clear();
  // One point per joint: a segment with two joints counts twice.
  for (engine::Joint2D* joint : Object().GetComponentsInChildren<engine::Joint2D>())
    points.push_back(joint->Object().Handle());
  if (engine::LineRenderer* line = lineRenderer.Get()) line->points.resize(points.size());
}

void RopeLineRenderer::Tick() {
  if (!lineRenderer || points.empty() || !points.front()) Collect();
  engine::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  line->points.resize(points.size());
  // A point that is gone keeps its slot, so the line stays at the last position stored there.
  for (std::size_t i = 0; i < points.size(); ++i)
    if (engine::GameObject* point = points[i].Get()) line->SetPosition(i, point->GetTransform().Position());
}
