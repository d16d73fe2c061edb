/*
 * Resolves where an interface element lies and maps between its own space and output pixels.
 * Placement combines the anchors with the parent's rectangle, Rect centres the result on the
 * pivot, and LocalToScreen multiplies the transforms up to the root canvas. Nothing is cached, so
 * queries climb the ancestors again and see field changes at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform& RequireRect(GameObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
  return *object.AddComponent<RectTransform>();
}

// Ancestors without a RectTransform are passed over, so their scale and rotation do not affect the
// element.
RectTransform* RectTransform::ParentRect() const {
  for (GameObject* o = Object().Parent(); o; o = o->Parent())
    if (auto* rect = o->GetComponent<RectTransform>()) return rect;
  return nullptr;
}

Canvas* RectTransform::OwnCanvas() const {
  auto* canvas = Object().GetComponent<Canvas>();
  return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

void RectTransform::Placement(Vec2& pivotInParent, Vec2& size) const {
  if (Canvas* canvas = OwnCanvas()) {
    // A root canvas covers the screen, centred on it.
    size = canvas->CanvasSize();
    pivotInParent = {};
    return;
  }
  UiRect parent;
  if (RectTransform* p = ParentRect()) parent = p->Rect();
  const Vec2 lo{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
  const Vec2 hi{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
  // Under a parent 200 wide, anchors from 0 to 1 with a sizeDelta of -20 give a width of 180.
  size = {hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
  pivotInParent = {lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                   lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
}

UiRect RectTransform::Rect() const {
  Vec2 at, size;
  Placement(at, size);
  // A root canvas ignores its pivot field, matching Placement, which centres it at the origin.
  const Vec2 p = OwnCanvas() ? Vec2{0.5f, 0.5f} : pivot;
  return {-p.x * size.x, -p.y * size.y, size.x, size.y};
}

// Inverts the size formula in Placement: 150 asked for under a parent 200 wide with anchors from 0
// to 1 stores -50.
void RectTransform::SetSize(Vec2 size) {
  UiRect parent;
  if (RectTransform* p = ParentRect()) parent = p->Rect();
  sizeDelta = {size.x - parent.width * (anchorMax.x - anchorMin.x),
               size.y - parent.height * (anchorMax.y - anchorMin.y)};
}

void RectTransform::SetWidth(float width) {
  SetSize({width, Size().y});
}
void RectTransform::SetHeight(float height) {
  SetSize({Size().x, height});
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

Matrix2D RectTransform::LocalToScreen() const {
  if (Canvas* canvas = OwnCanvas()) return canvas->CanvasToScreen();
  Vec2 at, size;
  Placement(at, size);
  const Transform& t = Object().GetTransform();
  const Vec3 scale = t.LocalScale();
  // Applied right to left: scale, rotate, then move. The pivot is the local origin, so the element
  // turns and scales around it.
  const Matrix2D local = Matrix2D::Translate(at) * Matrix2D::Rotate(t.LocalEulerAngles().z) *
                         Matrix2D::Scale({scale.x, scale.y});
  if (RectTransform* p = ParentRect()) return p->LocalToScreen() * local;
  return local;
}

// On failure the output argument is left untouched.
bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  bool ok = false;
  Matrix2D inverse = LocalToScreen().Inverse(&ok);
  if (ok) local = inverse.Apply(screen);
  return ok;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenToLocal(screen, local) && Rect().Contains(local);
}

void RectTransform::ScreenCorners(Vec2 out[4]) const {
  const UiRect r = Rect();
  const Matrix2D m = LocalToScreen();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x + r.width, r.y});
  out[2] = m.Apply({r.x + r.width, r.y + r.height});
  out[3] = m.Apply({r.x, r.y + r.height});
}

}  // namespace engine
