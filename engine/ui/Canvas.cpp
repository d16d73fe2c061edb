/*
 * Finds the root of nested canvases and converts between its units and screen pixels. Size and
 * matrix both rest on ScaleFactor, which nested canvases take from their root.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::OnCreate() {
  RequireRect(Object());
  UiSystem::Of(GetScene());
}

bool Canvas::IsRootCanvas() const {
  for (GameObject* o = Object().Parent(); o; o = o->Parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  // Walks to the top without stopping, so the outermost canvas wins.
  for (GameObject* o = Object().Parent(); o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::ScaleFactor() const {
  if (!IsRootCanvas()) return const_cast<Canvas*>(this)->RootCanvas()->ScaleFactor();
  auto* scaler = GetComponent<CanvasScaler>();
  const float factor = scaler ? scaler->ScaleFactor() : 1.0f;
  // Keeps the factor positive, since CanvasSize divides by it.
  return factor > 0.0f ? factor : 1.0f;
}

Vec2 Canvas::CanvasSize() const {
  const float f = ScaleFactor();
  return {static_cast<float>(UiScreen::Width()) / f, static_cast<float>(UiScreen::Height()) / f};
}

Matrix2D Canvas::CanvasToScreen() const {
  int x, y, w, h;
  UiScreen::Area(x, y, w, h);
  const float f = ScaleFactor();
  // Negative y scale turns y up into y down: in a 1080 by 1920 area at 0,0 with factor 1, (0, 100)
  // lands on (540, 860).
  return {f,
          0.0f,
          0.0f,
          -f,
          static_cast<float>(x) + static_cast<float>(w) * 0.5f,
          static_cast<float>(y) + static_cast<float>(h) * 0.5f};
}

}  // namespace engine
