#pragma once

#include <string_view>

#include "core/EngineExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace QuorvelAdsManager {

// The house-ads views find their parts by name: a direct child wins over any deeper one.
class TransformDeepChildExtension {
 public:
  static engine::GameObject* FindDeepChild(const engine::GameObject* parent, std::string_view aName) {
    return ::TransformDeepChildExtension::FindDeepChild(parent, aName);
  }
};

// The component on the part of that name; none when the part or its component is missing.
template <class T>
engine::Ref<T> PartOf(const engine::GameObject& root, std::string_view name) {
  engine::GameObject* part = TransformDeepChildExtension::FindDeepChild(&root, name);
  return engine::Ref<T>(part ? part->GetComponent<T>() : nullptr);
}

}  // namespace QuorvelAdsManager
