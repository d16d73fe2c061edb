/*
 * Forwards a component's requests to its owning object and to that object's scene, which holds the
 * routines and delayed calls. Both are reached through owner_, which is null until
 * GameObject::Attach sets it, so these calls cannot be made from a component's constructor.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/InvokeScheduler.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace detail {
SlotKey KeyOf(const Component* component) {
  return component ? component->key_ : SlotKey{};
}
}  // namespace detail

Transform& Component::GetTransform() const {
  return owner_->GetTransform();
}
Scene& Component::GetScene() const {
  return owner_->GetScene();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before the owner is born only the flag changes, and the scene is not told.
  if (owner_->born_) owner_->GetScene().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_->ActiveInHierarchy() && !removed_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return GetScene().Routines().Start(std::move(routine), this);
}
void Component::StopRoutine(RoutineHandle handle) {
  GetScene().Routines().Stop(handle);
}
void Component::StopAllRoutines() {
  GetScene().Routines().StopAllOf(this);
}
bool Component::IsRoutineRunning(RoutineHandle handle) const {
  return GetScene().Routines().IsRunning(handle);
}

// The name is copied into a std::string because the entry outlives the caller's view. The rate of
// -1 marks a single call, since the scheduler repeats only rates of zero or more.
void Component::Invoke(std::string_view operation, float delay) {
  GetScene().Invokes().Add(this, std::string(operation), delay, -1.0f);
}
void Component::InvokeRepeating(std::string_view operation, float delay, float rate) {
  GetScene().Invokes().Add(this, std::string(operation), delay, rate);
}
void Component::CancelInvoke(std::string_view operation) {
  GetScene().Invokes().Cancel(this, operation);
}
bool Component::IsInvoking(std::string_view operation) const {
  return GetScene().Invokes().IsInvoking(this, operation);
}

}  // namespace engine
