/*
 * Passes each call on to a list of indicators held by weak handle, skipping those that no longer
 * exist.
 */
#include "gameplay/player/ThrowIndicatorCompount.h"

// Null entries are dropped here and the order of the rest is kept, which is also the order of the
// overlap test.
ThrowIndicatorCompount::ThrowIndicatorCompount(const std::vector<IThrowIndicator*>& from) {
  for (IThrowIndicator* indicator : from)
    if (engine::Ref<IThrowIndicator> ref(indicator); ref) indicators.push_back(ref);
}

void ThrowIndicatorCompount::Show(engine::Vec3 originForce, engine::Vec3 throwDirection, float force,
                                  float mass, float gravity) {
  // The handle is resolved on every call because an indicator may have been destroyed since the
  // last one.
  for (const auto& ref : indicators)
    if (IThrowIndicator* indicator = ref.Get())
      indicator->Show(originForce, throwDirection, force, mass, gravity);
}

void ThrowIndicatorCompount::Hide() {
  for (const auto& ref : indicators)
    if (IThrowIndicator* indicator = ref.Get()) indicator->Hide();
}

bool ThrowIndicatorCompount::IsOverlapping(engine::Vec3 point) const {
  for (const auto& ref : indicators)
    if (const IThrowIndicator* indicator = ref.Get(); indicator && indicator->IsOverlapping(point))
      return true;
  // Also the answer for an empty list.
  return false;
}
