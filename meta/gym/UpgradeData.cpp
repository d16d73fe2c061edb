/*
 * Runs the calls bound to a purchased step, in list order.
 */
#include "meta/gym/UpgradeData.h"

void UpgradeAction::Raise() const {
  // The loop walks a copy, so a call that changes this list can't invalidate the iteration.
  const std::vector<engine::PersistentCall> snapshot = calls;
  for (const engine::PersistentCall& call : snapshot) call.Invoke(engine::OperationArg{});
}
