#include "engine/scene/Handle.h"

#include <atomic>
#include <vector>

#include "engine/EngineContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace detail {
namespace {

// Each table starts its generations far from every earlier table's, so a handle kept from an engine
// context that has ended never names an object of a later one. Never 0: an empty key never matches.
std::uint32_t FirstGenerationOfNewTable() {
  static std::atomic<std::uint32_t> next{1};
  std::uint32_t first = next.fetch_add(1u << 20);
  return first == 0 ? 1 : first;
}

// The engine context's slot tables, main thread only.
template <class T>
struct SlotTable {
  struct Slot {
    T* ptr = nullptr;
    std::uint32_t generation;
  };
  const std::uint32_t firstGeneration = FirstGenerationOfNewTable();
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeList;

  SlotKey Add(T* p) {
    std::uint32_t index;
    if (!freeList.empty()) {
      index = freeList.back();
      freeList.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.push_back({nullptr, firstGeneration});
    }
    slots[index].ptr = p;
    return {index, slots[index].generation};
  }
  void Remove(SlotKey key) {
    if (key.index >= slots.size() || slots[key.index].generation != key.generation) return;
    slots[key.index].ptr = nullptr;
    if (++slots[key.index].generation == 0) slots[key.index].generation = 1;
    freeList.push_back(key.index);
  }
  T* Get(SlotKey key) const {
    if (key.index >= slots.size()) return nullptr;
    const Slot& s = slots[key.index];
    return s.generation == key.generation ? s.ptr : nullptr;
  }
};

SlotTable<GameObject>& Objects() {
  return EngineContext::Current().Table<SlotTable<GameObject>>();
}

SlotTable<Component>& Components() {
  return EngineContext::Current().Table<SlotTable<Component>>();
}

}  // namespace

GameObject* ResolveObject(SlotKey key) {
  return Objects().Get(key);
}
Component* ResolveComponent(SlotKey key) {
  return Components().Get(key);
}
SlotKey RegisterObject(GameObject* o) {
  return Objects().Add(o);
}
void UnregisterObject(SlotKey key) {
  Objects().Remove(key);
}
SlotKey RegisterComponent(Component* c) {
  return Components().Add(c);
}
void UnregisterComponent(SlotKey key) {
  Components().Remove(key);
}

}  // namespace detail
}  // namespace engine
