/*
 * Sets an object's height through its anchored y when it has a RectTransform and through its local
 * y otherwise, leaving the other coordinates alone.
 */
#include "ui/panels/SlidingPanel.h"

#include "engine/ui/RectTransform.h"

namespace SlidingPanel {

void SetHeight(engine::GameObject* panel, float y) {
  if (!panel) return;
  if (auto* rect = panel->GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition.y = y;
    return;
  }
  engine::Vec3 position = panel->GetTransform().LocalPosition();
  position.y = y;
  panel->GetTransform().SetLocalPosition(position);
}

}  // namespace SlidingPanel
