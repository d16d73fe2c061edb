#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace QuorvelAdsManager {

// Hands an element's press, release and leaving to operations bound in its template.
class PointerNoticeEvents : public engine::Component, public engine::IPointerTarget {
 public:
  engine::Event<> onPointerDown;
  engine::Event<> onPointerUp;
  engine::Event<> onPointerExit;

  void OnPressDown(const engine::PointerEvent&) override { onPointerDown.Raise(); }
  void OnPressUp(const engine::PointerEvent&) override { onPointerUp.Raise(); }
  void OnHoverEnd(const engine::PointerEvent&) override { onPointerExit.Raise(); }
};

}  // namespace QuorvelAdsManager
