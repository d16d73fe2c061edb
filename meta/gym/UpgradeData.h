#pragma once

#include <string>
#include <vector>

#include "engine/data/Event.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The calls a room step makes when bought. Unlike a bindable event it can be copied, so a room's steps
// can live in a list.
struct UpgradeAction {
  std::vector<engine::PersistentCall> calls;

  void Raise() const;
  bool Empty() const { return calls.empty(); }
};

namespace engine {
template <>
struct FieldCodec<UpgradeAction> {
  static bool Read(const OrderedJson& j, UpgradeAction& v, const ReadContext& ctx) {
    return event_detail::ReadPersistentCalls(j, v.calls, ctx);
  }
  static void Write(const UpgradeAction&, OrderedJson& out) { field_detail::SetArray(out); }
};
}  // namespace engine

// One step of a gym room.
struct UpgradeData {
  std::string upgradeText;
  std::string fromText;
  std::string toText;
  int upgradeCost = 10;
  engine::Ref<engine::Text> upgradeCostText;
  engine::Ref<engine::Image> lockedImage;
  engine::Ref<engine::Image> unlockedImage;
  UpgradeAction onUpgrade;
};
