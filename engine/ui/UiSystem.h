#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/PointerEvent.h"

struct SDL_Renderer;

namespace engine {

class Canvas;
class Scene;
class Graphic;

// The interface of a scene: draws the enabled canvases by sorting order in the UI pass, answers the
// pointer-over-interface test and turns the pointer into notices on elements. A press goes to the
// topmost raycast target (canvas order, then hierarchy order); hover follows touch rules and lasts only
// while the pointer is held; a drag starts past a small threshold and takes the press away from an
// element that is not the drag's own.
class UiSystem : public SceneSystem {
 public:
  static constexpr float DRAG_THRESHOLD = 10.0f;  // canvas pixels

  explicit UiSystem(Scene& scene);
  ~UiSystem() override;
  static UiSystem& Of(Scene& scene);

  // The element hit at a canvas-pixel position, or nothing.
  GameObject* Raycast(Vec2 canvasPosition) const;
  bool IsPointerOverUi(Vec2 canvasPosition) const { return Raycast(canvasPosition) != nullptr; }

  // Layout groups and fitters of every canvas, then the pointer.
  void AfterRoutines() override;
  void ProcessPointer();
  void Draw(SDL_Renderer* renderer);

  // A notice for the pointer as it is now, for code that restarts a drag.
  PointerEvent CurrentPointerEvent() const;
  bool IsDragging() const { return dragging_; }

  // Canvases that draw on their own, lowest sorting order first (hierarchy order among equals).
  std::vector<Canvas*> DrawOrder() const;

 private:
  struct Hit {
    GameObject* object = nullptr;
  };
  void RebuildLayouts();
  GameObject* PressTargetFor(GameObject* hit) const;
  Component* DragTargetFor(GameObject* hit) const;
  void Send(GameObject* target, void (Component::*notice)(const PointerEvent&), const PointerEvent& e);
  void SetHover(GameObject* target, const PointerEvent& e);
  PointerEvent MakeEvent(Vec2 position) const;
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);

  Scene& scene_;
  ObjectRef pressTarget_;
  ObjectRef hoverTarget_;
  Ref<Component> dragTarget_;
  bool pressing_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
};

}  // namespace engine
