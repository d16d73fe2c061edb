/*
 * Draws a scene's canvases and turns pointer input into notices on their elements. AfterRoutines
 * lays out first and then handles the pointer, and Draw lays out again before it walks the
 * canvases. DrawWalk and RaycastWalk visit parents before children and treat nested canvases
 * alike, so the last element hit is the one drawn on top. A press runs through PointerDown,
 * PointerMove and PointerUp, which share the press, hover and drag targets as references that are
 * looked up again at each use.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine {
namespace {

// A canvas shows nothing while it, or a canvas it sits in, is disabled.
bool CanvasVisible(const Canvas& canvas) {
  if (!canvas.Enabled() || !canvas.Object().ActiveInHierarchy()) return false;
  // A canvas that starts its own walk is not reached through its parents, so their state has to be
  // checked here.
  for (GameObject* o = canvas.Object().Parent(); o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>(); c && !c->Enabled()) return false;
  return true;
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  // Without overlap the result keeps a's corner but has no size. Further intersections stay empty,
  // and DrawWalk stops on it.
  if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
  return out;
}

SDL_Rect ScreenArea() {
  int x, y, w, h;
  UiScreen::Area(x, y, w, h);
  return {x, y, w, h};
}

// Clip of the masks above a draw root that sits inside another canvas.
SDL_Rect InheritedClip(const GameObject& start) {
  // Starts from the whole screen and only shrinks. The root's own mask is left to DrawWalk.
  SDL_Rect clip = ScreenArea();
  for (const GameObject* o = start.Parent(); o; o = o->Parent())
    if (auto* mask = o->GetComponent<RectMask>(); mask && mask->Enabled())
      if (auto* rect = o->GetComponent<RectTransform>())
        clip = Intersect(clip, UiDraw::ScreenBounds(rect->LocalToScreen(), rect->Rect()));
  return clip;
}

// Draws one canvas tree, parents before children. Alpha and clip are passed by value, so what one
// child narrows does not leak to its siblings.
struct DrawWalk {
  SDL_Renderer* renderer;
  float scaleFactor;

  void Visit(GameObject& o, bool isRoot, float alpha, SDL_Rect clip) {
    if (!o.ActiveInHierarchy()) return;
    // The root skips this test, since its own overrideSorting would otherwise stop the walk at
    // once. Nested canvases that sort themselves are left to their own place in DrawOrder.
    if (!isRoot)
      if (auto* c = o.GetComponent<Canvas>(); c && (!c->Enabled() || c->overrideSorting)) return;
    // Groups multiply down the tree: 0.5 inside 0.5 draws at 0.25.
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>())
      if (g->Enabled()) alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    auto* rect = o.GetComponent<RectTransform>();
    if (rect)
      if (auto* mask = o.GetComponent<RectMask>(); mask && mask->Enabled()) {
        clip = Intersect(clip, UiDraw::ScreenBounds(rect->LocalToScreen(), rect->Rect()));
      }
    // A child's clip can only be smaller, so the whole subtree is skipped.
    if (clip.w <= 0 || clip.h <= 0) return;
    // Set again for each object, because the subtree of an earlier sibling may have left a
    // narrower clip on the renderer.
    SDL_RenderSetClipRect(renderer, &clip);
    if (rect && alpha > 0.0f) {
      UiDrawContext ctx{renderer, rect->LocalToScreen(), alpha, scaleFactor};
      for (Graphic* g : o.GetComponents<Graphic>())
        if (g->Enabled()) g->Draw(ctx);
    }
    for (GameObject* child : o.Children()) Visit(*child, false, alpha, clip);
  }
};

// Finds the topmost target under one output-pixel point within a canvas tree. It keeps going after
// a hit, because children and later siblings are drawn over what came before and replace top.
struct RaycastWalk {
  Vec2 screen;
  GameObject* top = nullptr;

  void Visit(GameObject& o, bool isRoot, bool blocks) {
    if (!o.ActiveInHierarchy()) return;
    if (!isRoot)
      if (auto* c = o.GetComponent<Canvas>(); c && (!c->Enabled() || c->overrideSorting)) return;
    // Once false, blocks stays false for the whole subtree; a group further down cannot turn it on
    // again.
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>())
      if (g->Enabled() && !g->blocksRaycasts) blocks = false;
    auto* rect = o.GetComponent<RectTransform>();
    // A point outside an enabled mask cannot hit anything below it either, as those parts are
    // clipped when drawn.
    if (rect)
      if (auto* mask = o.GetComponent<RectMask>();
          mask && mask->Enabled() && !rect->ContainsScreenPoint(screen))
        return;
    if (rect && blocks) {
      Vec2 local;
      if (rect->ScreenToLocal(screen, local))
        for (Graphic* g : o.GetComponents<Graphic>())
          if (g->Enabled() && g->raycastTarget && g->HitTest(local)) top = &o;
    }
    for (GameObject* child : o.Children()) Visit(*child, false, blocks);
  }
};

bool BlocksFromAbove(const GameObject& start) {
  return start.Parent() ? CanvasGroup::BlocksRaycastsAt(*start.Parent()) : true;
}

// Does for a raycast what InheritedClip does for drawing: a draw root inside another canvas still
// obeys the masks above it.
bool MasksAboveContain(const GameObject& start, Vec2 screen) {
  for (const GameObject* o = start.Parent(); o; o = o->Parent())
    if (auto* mask = o->GetComponent<RectMask>(); mask && mask->Enabled())
      if (auto* rect = o->GetComponent<RectTransform>(); rect && !rect->ContainsScreenPoint(screen))
        return false;
  return true;
}

}  // namespace

UiSystem::UiSystem(Scene& scene) : scene_(scene) {
  // Both callbacks look the system up when they run and do not capture this, so neither holds a
  // pointer to a destroyed system. Without a system, nothing is drawn and the pointer test answers
  // false.
  Graphics::AddPass(Graphics::PASS_UI, "ui", [](Scene& s, SDL_Renderer* renderer) {
    if (auto* ui = s.GetSystem<UiSystem>()) ui->Draw(renderer);
  });
  Input::SetPointerOverUiTest([](Vec2 position) {
    Scene* current = Scene::Current();
    auto* ui = current ? current->GetSystem<UiSystem>() : nullptr;
    return ui && ui->IsPointerOverUi(position);
  });
}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Of(Scene& scene) {
  if (auto* ui = scene.GetSystem<UiSystem>()) return *ui;
  return scene.AddSystem<UiSystem>(scene);
}

std::vector<Canvas*> UiSystem::DrawOrder() const {
  std::vector<Canvas*> roots;
  for (Canvas* c : scene_.FindObjectsOfType<Canvas>())
    if (c->IsDrawRoot() && CanvasVisible(*c)) roots.push_back(c);
  // Stable, so canvases with equal orders keep the order they were found in: orders 0, 5, 0 give
  // the first 0, the second 0, then 5.
  std::stable_sort(roots.begin(), roots.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

GameObject* UiSystem::Raycast(Vec2 canvasPosition) const {
  const Vec2 screen = UiScreen::PointerToOutput(canvasPosition);
  GameObject* top = nullptr;
  for (Canvas* canvas : DrawOrder()) {
    GameObject& root = canvas->Object();
    if (!MasksAboveContain(root, screen)) continue;
    RaycastWalk walk{screen};
    walk.Visit(root, true, BlocksFromAbove(root));
    // Canvases come lowest first, so a hit in a later canvas replaces an earlier one, and a canvas
    // without a hit leaves it alone.
    if (walk.top) top = walk.top;
  }
  return top;
}

void UiSystem::RebuildLayouts() {
  for (Canvas* canvas : DrawOrder())
    if (canvas->IsRootCanvas()) LayoutRebuilder::ForceRebuildLayoutImmediate(RequireRect(canvas->Object()));
}

void UiSystem::Draw(SDL_Renderer* renderer) {
  if (!renderer) return;
  // Pointer handlers run after the rebuild in AfterRoutines and may change elements, so layout is
  // brought up to date once more.
  RebuildLayouts();
  for (Canvas* canvas : DrawOrder()) {
    GameObject& root = canvas->Object();
    DrawWalk walk{renderer, canvas->ScaleFactor()};
    // Only groups above the root are gathered here; Visit multiplies in the root's own.
    const float alpha = root.Parent() ? CanvasGroup::AlphaAt(*root.Parent()) : 1.0f;
    walk.Visit(root, true, alpha, InheritedClip(root));
  }
  // Lifts the last element's clip, which would otherwise cut whatever is drawn next.
  SDL_RenderSetClipRect(renderer, nullptr);
}

void UiSystem::AfterRoutines() {
  // Must come before the pointer, so that hits are tested against current rectangles.
  RebuildLayouts();
  ProcessPointer();
}

GameObject* UiSystem::PressTargetFor(GameObject* hit) const {
  // Climbs to the nearest object with an active pointer target, so a press on a label inside a
  // button goes to the button. If there is none, the hit object itself is the target.
  for (GameObject* o = hit; o; o = o->Parent())
    for (auto& c : o->Components())
      if (dynamic_cast<IPointerTarget*>(c.get()) && c->IsActiveAndEnabled()) return o;
  return hit;
}

Component* UiSystem::DragTargetFor(GameObject* hit) const {
  // Searched apart from the press target, so one touch can press a button and also be watched by a
  // draggable list around it.
  for (GameObject* o = hit; o; o = o->Parent())
    for (auto& c : o->Components())
      if (dynamic_cast<IDragTarget*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying())
        return c.get();
  return nullptr;
}

void UiSystem::Send(GameObject* target, void (Component::*notice)(const PointerEvent&),
                    const PointerEvent& e) {
  if (!target) return;
  // Handlers may add or remove components, so the loop runs over a copied list of references and
  // checks each one again just before its call.
  std::vector<Ref<Component>> receivers;
  for (auto& c : target->Components()) receivers.emplace_back(c.get());
  for (auto& ref : receivers)
    if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) (c->*notice)(e);
}

void UiSystem::SetHover(GameObject* target, const PointerEvent& e) {
  if (hoverTarget_.Get() == target) return;
  GameObject* old = hoverTarget_.Get();
  // Stored before the notices go out, so a handler that asks for the same target again stops at
  // the check above.
  hoverTarget_ = target;
  Send(old, &Component::OnHoverEnd, e);
  Send(target, &Component::OnHoverBegin, e);
}

PointerEvent UiSystem::MakeEvent(Vec2 position) const {
  PointerEvent e;
  e.position = position;
  e.pressPosition = pressPosition_;
  e.delta = position - lastPosition_;
  e.pressTarget = pressTarget_;
  e.dragging = dragging_;
  e.eligibleForClick = eligibleForClick_;
  return e;
}

PointerEvent UiSystem::CurrentPointerEvent() const {
  PointerEvent e = MakeEvent(Input::PointerPosition());
  e.currentTarget = PressTargetFor(Raycast(e.position));
  return e;
}

void UiSystem::ProcessPointer() {
  const Vec2 position = Input::PointerPosition();
  // The steps are separate checks, so a press that begins and ends within one frame still goes
  // through down, move and up in that order.
  if (Input::PointerDown()) PointerDown(position);
  if (pressing_ && (Input::PointerHeld() || Input::PointerUp())) PointerMove(position);
  if (pressing_ && !Input::PointerHeld()) PointerUp(position);
}

void UiSystem::PointerDown(Vec2 position) {
  GameObject* hit = Raycast(position);
  pressing_ = true;
  dragging_ = false;
  eligibleForClick_ = true;
  // Set before MakeEvent, which reads both, so the first event has a zero delta and the new press
  // position.
  pressPosition_ = lastPosition_ = position;
  GameObject* target = PressTargetFor(hit);
  pressTarget_ = target;
  dragTarget_ = DragTargetFor(hit);
  PointerEvent e = MakeEvent(position);
  e.currentTarget = target;
  SetHover(target, e);
  Send(target, &Component::OnPressDown, e);
  if (auto* drag = dynamic_cast<IDragTarget*>(dragTarget_.Get())) drag->OnPotentialDrag(e);
}

void UiSystem::PointerMove(Vec2 position) {
  Component* dragOwner = dragTarget_.Get();
  auto* drag = dynamic_cast<IDragTarget*>(dragOwner);
  PointerEvent e = MakeEvent(position);
  e.currentTarget = PressTargetFor(Raycast(position));
  // From (100, 100), a move to (106, 108) is exactly 10 away and starts the drag. That frame sends
  // OnBeginDrag only; OnDrag follows on later frames in which the pointer moves.
  if (drag && !dragging_ && Distance(position, pressPosition_) >= DRAG_THRESHOLD) {
    dragging_ = true;
    e.dragging = true;
    drag->OnBeginDrag(e);
    // The drag takes the press from an element that is not its own.
    if (GameObject* pressed = pressTarget_.Get(); pressed && pressed != &dragOwner->Object()) {
      // The event was built earlier, so both the member and its copy are cleared. The OnPressUp
      // below then ends the press without offering a click.
      eligibleForClick_ = false;
      e.eligibleForClick = false;
      Send(pressed, &Component::OnPressUp, e);
      pressTarget_.Reset();
      e.pressTarget.Reset();
    }
  } else if (drag && dragging_ && !(position == lastPosition_)) {
    drag->OnDrag(e);
  }
  SetHover(e.currentTarget.Get(), e);
  // Updated last, because MakeEvent takes the delta from the previous position.
  lastPosition_ = position;
}

void UiSystem::PointerUp(Vec2 position) {
  PointerEvent e = MakeEvent(position);
  GameObject* current = PressTargetFor(Raycast(position));
  e.currentTarget = current;
  GameObject* pressed = pressTarget_.Get();
  // A click needs the release to land on the same target as the press. If a drag took the press,
  // pressed is null, so no OnPressUp goes out and only the drag end is sent.
  e.eligibleForClick = eligibleForClick_ && pressed && current == pressed;
  Send(pressed, &Component::OnPressUp, e);
  if (dragging_)
    if (auto* drag = dynamic_cast<IDragTarget*>(dragTarget_.Get())) drag->OnEndDrag(e);
  SetHover(nullptr, e);
  pressing_ = dragging_ = eligibleForClick_ = false;
  pressTarget_.Reset();
  dragTarget_.Reset();
}

}  // namespace engine
