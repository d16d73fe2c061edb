#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider2D;
struct Contact2D;
struct PointerEvent;

// Base of every behaviour attached to an object. The engine calls the notifications below at fixed
// moments (the frame order is written once, in FrameLoop.cpp).
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& Object() const { return *owner_; }
  Transform& GetTransform() const;
  Scene& GetScene() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // Marked for destruction at the end of this frame.
  bool IsDestroying() const { return destroying_; }

  template <class T>
  T* GetComponent() const;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  // Delayed calls of this component's own operations by name (scaled time); they end when the
  // component is destroyed or they are cancelled, not when it deactivates.
  void Invoke(std::string_view operation, float delay);
  void InvokeRepeating(std::string_view operation, float delay, float rate);
  void CancelInvoke(std::string_view operation = {});
  bool IsInvoking(std::string_view operation = {}) const;

  // Lifecycle notifications.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnFirstFrame() {}
  virtual void Tick() {}
  virtual void LateTick() {}
  virtual void PhysicsTick() {}
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnFocusChange(bool /*focused*/) {}

  // Physics notices (solid contacts and trigger zones), dispatched after the step.
  virtual void OnContactBegin(const Contact2D& /*contact*/) {}
  virtual void OnContactStay(const Contact2D& /*contact*/) {}
  virtual void OnContactEnd(const Contact2D& /*contact*/) {}
  virtual void OnZoneEnter(Collider2D& /*other*/) {}
  virtual void OnZoneExit(Collider2D& /*other*/) {}

  // Pointer notices on interface elements.
  virtual void OnPressDown(const PointerEvent& /*event*/) {}
  virtual void OnPressUp(const PointerEvent& /*event*/) {}
  virtual void OnHoverBegin(const PointerEvent& /*event*/) {}
  virtual void OnHoverEnd(const PointerEvent& /*event*/) {}

  // Engine teardown after every OnDestroyed of a destruction batch (bodies and joints go here).
  virtual void OnRemoved() {}

  // Resting contacts are many; physics only builds stay notices for components that handle them.
  bool ListensForContactStay() const { return listensForContactStay_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class ComponentRegistry;

  // Set where the component's own type is known: when it is added or made by the registry.
  template <class T>
  void MarkNotices() {
    listensForContactStay_ =
        !std::is_same_v<decltype(&T::OnContactStay), void (Component::*)(const Contact2D&)>;
  }
  friend SlotKey detail::KeyOf(const Component* component);

  GameObject* owner_ = nullptr;
  SlotKey key_;
  bool enabled_ = true;
  bool created_ = false;         // OnCreate sent
  bool notifiedActive_ = false;  // OnActivate sent without a matching OnDeactivate
  bool started_ = false;         // OnFirstFrame sent
  bool destroying_ = false;
  bool removed_ = false;
  std::size_t sceneIndex_ = 0;
  bool listensForContactStay_ = true;  // unknown types are assumed to listen
};

}  // namespace engine
