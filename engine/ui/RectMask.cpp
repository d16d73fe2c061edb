/*
 * Ensures that a masking element has a RectTransform to clip with.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::OnCreate() {
  RequireRect(Object());
}

}  // namespace engine
