#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class PrefabsFactory;

// Sends a pooled copy back to its factory once it has been out for its life time.
class PoolReturner : public engine::Component {
 public:
  engine::Ref<PrefabsFactory> targetFactory;
  float lifeTime = 0.0f;
  std::string prefabID;
  float existingTime = 0.0f;

  PrefabsFactory* TargetFactory() const { return targetFactory.Get(); }
  void SetTargetFactory(PrefabsFactory* factory) { targetFactory = engine::Ref<PrefabsFactory>(factory); }
  float LifeTime() const { return lifeTime; }
  void SetLifeTime(float value) { lifeTime = value; }
  const std::string& PrefabID() const { return prefabID; }
  void SetPrefabID(std::string value) { prefabID = std::move(value); }

  void OnActivate() override { existingTime = 0.0f; }
  void Tick() override;
};
