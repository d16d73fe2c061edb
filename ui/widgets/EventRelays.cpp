/*
 * Raises the event at a list position; an id outside the list does nothing.
 */
#include "ui/widgets/EventRelays.h"

#include <iterator>

void EventCaller::CallEvent(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= Events.size()) return;
  std::next(Events.begin(), id)->Raise();
}
