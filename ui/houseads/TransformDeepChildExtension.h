#pragma once

#include <string_view>

#include "core/EngineExtensions.h"

namespace QuorvelAdsManager {

// The house-ads views find their parts by name: a direct child wins over any deeper one.
class TransformDeepChildExtension {
 public:
  static engine::GameObject* FindDeepChild(const engine::GameObject* parent, std::string_view aName) {
    return ::TransformDeepChildExtension::FindDeepChild(parent, aName);
  }
};

}  // namespace QuorvelAdsManager
