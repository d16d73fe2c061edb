#include "engine/scene/Handle.h"

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace detail {
namespace {

// Process-wide slot tables, main thread only. Generations start at 1 so an empty key never matches.
template <class T>
struct SlotTable {
  struct Slot {
    T* ptr = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeList;

  SlotKey Add(T* p) {
    std::uint32_t index;
    if (!freeList.empty()) {
      index = freeList.back();
      freeList.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.push_back({});
    }
    slots[index].ptr = p;
    return {index, slots[index].generation};
  }
  void Remove(SlotKey key) {
    if (key.index >= slots.size() || slots[key.index].generation != key.generation) return;
    slots[key.index].ptr = nullptr;
    ++slots[key.index].generation;
    freeList.push_back(key.index);
  }
  T* Get(SlotKey key) const {
    if (key.index >= slots.size()) return nullptr;
    const Slot& s = slots[key.index];
    return s.generation == key.generation ? s.ptr : nullptr;
  }
};

SlotTable<GameObject>& Objects() {
  static SlotTable<GameObject> table;
  return table;
}

SlotTable<Component>& Components() {
  static SlotTable<Component> table;
  return table;
}

}  // namespace

GameObject* ResolveObject(SlotKey key) { return Objects().Get(key); }
Component* ResolveComponent(SlotKey key) { return Components().Get(key); }
SlotKey RegisterObject(GameObject* o) { return Objects().Add(o); }
void UnregisterObject(SlotKey key) { Objects().Remove(key); }
SlotKey RegisterComponent(Component* c) { return Components().Add(c); }
void UnregisterComponent(SlotKey key) { Components().Remove(key); }

}  // namespace detail
}  // namespace engine
