#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/player/IAimListener.h"

// The fan-out list of an aim input: each notice reaches every listener in list order.
class AimListenerCompact : public IAimListener {
 public:
  AimListenerCompact() = default;
  explicit AimListenerCompact(const std::vector<IAimListener*>& initial);

  // A listener already in the list, or one that is not a component, is not added.
  void Add(IAimListener& listener);
  void Remove(IAimListener& listener);
  bool Contains(const IAimListener& listener) const;

  void OnAimBegin(engine::Vec3 point) override;
  void OnAimUpdate(engine::Vec3 point) override;
  void OnAimEnd(engine::Vec3 point) override;

  std::vector<engine::Ref<IAimListener>> listeners;

 private:
  template <class Notice>
  void Notify(Notice notice, engine::Vec3 point);
};
