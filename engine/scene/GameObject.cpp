/*
 * Keeps the scene tree consistent while objects are renested, reordered, switched on or off and
 * given components. The links run both ways: parent_ points up, while the parent's children_ or,
 * for a root, the scene's roots_ points down, and both must change together. Active state is
 * cached in each object and pushed down the tree after a change, and the scene is then asked to
 * refresh objects that are already born.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SlotTables.h"

namespace engine {

namespace detail {
SlotKey KeyOf(const GameObject* object) { return object ? object->key_ : SlotKey{}; }
}  // namespace detail

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
  key_ = detail::RegisterObject(this);
}

// Keys are released before the members are destroyed, so weak handles already resolve to null
// while the component destructors run.
GameObject::~GameObject() {
  for (auto& c : components_) detail::UnregisterComponent(c->key_);
  detail::UnregisterObject(key_);
}

// Only the root's flag counts, so a kept_ set on a nested object has no effect while it has a
// parent.
bool GameObject::IsKept() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->kept_;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31 || layer == layer_) return;
  layer_ = layer;
  scene_->ForEachSystem([this](SceneSystem& s) { s.OnLayerChanged(*this); });
}

// Reads the parent's cached value, so it has to run from the top down. An object whose own flag is
// on still becomes inactive under an inactive parent.
void GameObject::UpdateActiveInHierarchy() {
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (GameObject* child : children_) child->UpdateActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
  if (born_) scene_->RefreshTree(*this);
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The range is checked after the erase, when the list is one shorter. In a list of four, index 3
  // therefore means the end, as does a negative or too large index.
  if (index < 0 || static_cast<std::size_t>(index) > list.size()) index = static_cast<int>(list.size());
  list.insert(list.begin() + index, this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
  // walks up parent_ endless.
  if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(this))) return;
  // The world pose must be read before the parent changes, because afterwards it would be computed
  // against the new one.
  Vec3 position = transform_.Position();
  Quat rotation = transform_.Rotation();
  Vec3 scale = transform_.LossyScale();

  scene_->DetachFromParent(*this);
  parent_ = parent;
  if (parent)
    parent->children_.push_back(this);
  else
    scene_->roots_.push_back(this);

  if (worldPositionStays) {
    Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3{1, 1, 1};
    // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. On an axis where
    // the parent is almost flat, the world value is kept to avoid dividing by zero.
    auto divide = [](float a, float b) { return std::fabs(b) > 1e-6f ? a / b : a; };
    transform_.localScale_ = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                              divide(scale.z, parentScale.z)};
    transform_.SetPositionAndRotation(position, rotation);
  } else {
    transform_.MarkMoved();
  }
  const bool wasActive = activeInHierarchy_;
  UpdateActiveInHierarchy();
  if (born_ && wasActive != activeInHierarchy_) scene_->RefreshTree(*this);
}

GameObject* GameObject::Root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* child : current->children_)
      if (child->name_ == part && !child->destroying_) {
        next = child;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves the starting object, and that counts as not found.
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::FindDeepChild(std::string_view name) const {
  for (GameObject* child : children_) {
    if (child->destroying_) continue;
    if (child->name_ == name) return child;
    if (GameObject* found = child->FindDeepChild(name)) return found;
  }
  return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  c->key_ = detail::RegisterComponent(c);
  components_.push_back(std::move(component));
  scene_->RegisterComponent(c);
  // A component added to an object already marked for destruction shares its mark, so the lookups
  // skip it.
  if (destroying_) c->destroying_ = true;
  if (born_) scene_->RefreshComponent(*c);
  return c;
}

}  // namespace engine
