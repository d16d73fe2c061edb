/*
 * Defines the tree node that owns its components and links to its parent and children by plain
 * pointers. Components enter through AddComponent, which hands them to Attach, and are found again
 * by dynamic_cast, so a lookup may name a base class or an interface as well as an exact type. The
 * typed lookups pass over components marked for destruction but do not check whether a component
 * is enabled.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A node of the scene tree: name, tag, layer, active flag, transform, children and components.
// Objects are made by a Scene and reached across frames through ObjectRef.
class GameObject {
 public:
  // Copying is ruled out because the parent, the children, the components and the slot table all
  // hold this object's address.
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  // A cached result covering this object and its ancestors, whereas ActiveSelf is this object's
  // own switch alone.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroying() const { return destroying_; }
  bool IsKept() const;

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene& GetScene() const { return *scene_; }
  ObjectRef Handle() const { return ObjectRef(this); }

  GameObject* Parent() const { return parent_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // The list may include children marked for destruction, which FindChild and FindDeepChild skip.
  // It is a live reference, so reparenting or reordering children during a loop over it can
  // invalidate the iterators.
  const std::vector<GameObject*>& Children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject* GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
  }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // SetSiblingIndex takes a negative index as the end of the list.
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(-1)); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  GameObject* Root();
  // A direct child by name, or a path of names separated by '/'.
  GameObject* FindChild(std::string_view path) const;
  // The first descendant with this name, depth first.
  GameObject* FindDeepChild(std::string_view name) const;
  bool IsDescendantOf(const GameObject* ancestor) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    // Has to happen here, while T is still known, because Attach sees only a Component and could
    // not tell whether T overrides OnContactStay.
    raw->template MarkNotices<T>();
    Attach(std::move(component));
    return raw;
  }
  // Adds an already made component (the registry's factories use this).
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  // Returns the first match in the order of attachment, or null when there is none.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // The test is repeated at each level, so by default an inactive child is skipped with its
    // whole subtree. Starting from an inactive object finds nothing.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // The search begins with this object itself, then climbs to the root, and it does not look at
  // active state.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // Unlike the typed lookups, this includes components already marked for destruction.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  friend class Transform;
  friend SlotKey detail::KeyOf(const GameObject* object);
  // Private, so that creation goes through the scene, which is a friend.
  GameObject(Scene& scene, std::string name);

  Component* Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (GameObject* child : children_) child->CollectInChildren(out, includeInactive);
  }
  void UpdateActiveInHierarchy();

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Starts false even though activeSelf_ starts true, and stays so until UpdateActiveInHierarchy
  // first runs.
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool kept_ = false;
  bool born_ = false;  // lifecycle notifications allowed (false while a template is being built)
  SlotKey key_;
  std::size_t storeIndex_ = 0;
  GameObject* parent_ = nullptr;
  // Non-owning pointers. Their order is the sibling order.
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
};

// Defined here rather than in Component.h because the body needs the complete GameObject type.
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
