/*
 * Keeps a queue of inactive copies for each prefab id. Creation fills the queues; a request takes
 * the front copy and activates it, and a return deactivates it and puts it at the back. Each copy
 * carries a returner set up with the factory, life time and id, so it can come back by itself.
 */
#include "core/room/PrefabsFactory.h"

#include "core/room/PoolReturner.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace {
// Waiting copies sit far outside every level's view.
constexpr engine::Vec3 PARKING_POSITION{-1000.0f, -1000.0f, 0.0f};
}  // namespace

void PrefabsFactory::OnCreate() {
  // At the origin the factory adds no offset of its own to its children.
  GetTransform().SetPosition({0, 0, 0});
  for (const auto& ref : prefabs) {
    const PrefabInstance* entry = ref.Get();
    if (!entry) {
      engine::Log::Error("pool entry \"" + ref.Path() + "\" not found");
      continue;
    }
    // The first entry with an id wins; later ones make no copies.
    if (prefabsDictionary.contains(entry->prefabID)) {
      engine::Log::Error("Duplicated Prefab Entry");
      continue;
    }
    Queue queue;
    for (int i = 0; i < entry->poolSize; ++i)
      if (engine::GameObject* copy = CreatePrefabItem(*entry)) queue.push_back(copy->Handle());
    // The queue is registered even when empty, so a pool size of 0 is valid and its first copy is
    // made on request.
    prefabsDictionary.emplace(entry->prefabID, std::move(queue));
  }
}

engine::GameObject* PrefabsFactory::CreatePrefabItem(const PrefabInstance& entry) {
  const engine::Template* prefab = entry.Prefab();
  if (!prefab) {
    engine::Log::Error("pool entry \"" + entry.prefabID + "\" has no template");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*prefab, &Object(), PARKING_POSITION);
  if (!copy) return nullptr;
  copy->GetTransform().SetRotation(engine::Quat::Identity());
  auto* returner = copy->AddComponent<PoolReturner>();
  returner->SetTargetFactory(this);
  returner->SetLifeTime(entry.lifeTime);
  returner->SetPrefabID(entry.prefabID);
  copy->SetName(entry.prefabID);
  // Copies wait inactive; the later activation is what resets the returner's clock.
  copy->SetActive(false);
  return copy;
}

// Adds one copy to the back of the queue. An unknown id or a failed creation adds nothing.
void PrefabsFactory::SpawnNewPrefab(std::string_view prefabID) {
  Queue* queue = FindQueue(prefabID);
  if (!queue) return;
  for (const auto& ref : prefabs) {
    const PrefabInstance* entry = ref.Get();
    if (!entry || entry->prefabID != prefabID) continue;
    if (engine::GameObject* copy = CreatePrefabItem(*entry)) queue->push_back(copy->Handle());
    return;
  }
}

engine::GameObject* PrefabsFactory::GetPrefab(std::string_view prefabID) {
  Queue* queue = FindQueue(prefabID);
  if (!queue) {
    engine::Log::Error("No Prefab Group" + std::string(prefabID));
    return nullptr;
  }
  // A waiting copy someone destroyed is dropped rather than handed out as nothing.
  while (!queue->empty() && !queue->front().Get()) queue->pop_front();
  if (queue->empty()) SpawnNewPrefab(prefabID);
  // Creation may have failed, so the queue is tested again before its front is read.
  if (queue->empty()) return nullptr;
  engine::GameObject* copy = queue->front().Get();
  // A copy that is out is not in the queue, so it cannot be handed out twice meanwhile.
  queue->pop_front();
  copy->SetActive(true);
  return copy;
}

void PrefabsFactory::ReturnObject(const std::string& prefabID, engine::GameObject& gameObject) {
  Queue* queue = FindQueue(prefabID);
  if (!queue) {
    engine::Log::Error("No Prefab Group" + prefabID);
    return;
  }
  // The user may have attached the copy elsewhere; taking it back under the factory detaches it
  // from that parent. Each call queues a handle, so a copy is to be returned once per outing.
  gameObject.SetParent(&Object());
  gameObject.SetActive(false);
  queue->push_back(gameObject.Handle());
}

PrefabsFactory::Queue* PrefabsFactory::FindQueue(std::string_view prefabID) {
  // The map's transparent comparison lets a string view be looked up without building a string.
  auto it = prefabsDictionary.find(prefabID);
  return it == prefabsDictionary.end() ? nullptr : &it->second;
}
