/*
 * Passes each aim notice to a list of listeners held by reference. All additions go through Add,
 * which keeps the list free of duplicates, and the three notices share one loop that allows the
 * list to change while it runs.
 */
#include "gameplay/player/AimListenerCompact.h"

#include <algorithm>

AimListenerCompact::AimListenerCompact(const std::vector<IAimListener*>& initial) {
  for (IAimListener* listener : initial)
    if (listener) Add(*listener);
}

void AimListenerCompact::Add(IAimListener& listener) {
  engine::Ref<IAimListener> ref(&listener);
  if (!ref || Contains(listener)) return;
  listeners.push_back(ref);
}

void AimListenerCompact::Remove(IAimListener& listener) {
  const engine::Ref<IAimListener> ref(&listener);
  std::erase(listeners, ref);
}

bool AimListenerCompact::Contains(const IAimListener& listener) const {
  const engine::Ref<IAimListener> ref(&listener);
  // The ref test comes first so that an empty reference never matches an entry.
  return ref && std::find(listeners.begin(), listeners.end(), ref) != listeners.end();
}

void AimListenerCompact::OnAimBegin(engine::Vec3 point) {
  Notify(&IAimListener::OnAimBegin, point);
}

void AimListenerCompact::OnAimUpdate(engine::Vec3 point) {
  Notify(&IAimListener::OnAimUpdate, point);
}

void AimListenerCompact::OnAimEnd(engine::Vec3 point) {
  Notify(&IAimListener::OnAimEnd, point);
}

// Notice is a pointer to an IAimListener method, called virtually on each listener.
template <class Notice>
void AimListenerCompact::Notify(Notice notice, engine::Vec3 point) {
  // Listeners may register or leave while they are told: those added wait for the next notice, and one
  // that left is not told.
  const std::vector<engine::Ref<IAimListener>> snapshot = listeners;
  for (const engine::Ref<IAimListener>& ref : snapshot) {
    if (std::find(listeners.begin(), listeners.end(), ref) == listeners.end()) continue;
    // A listener destroyed without calling Remove still has an entry, which resolves to null here.
    if (IAimListener* listener = ref.Get()) (listener->*notice)(point);
  }
}
