#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/scene/Component.h"
#include "services/notifications/NotificationScriptableObject.h"

// At every start, schedules each reminder a fixed delay after now, or moves one still scheduled to its new
// time: a player who keeps coming back never sees them.
class AttendanceNotificationsManager : public engine::Component {
 public:
  std::vector<engine::AssetRef<NotificationScriptableObject>> _attendanceNotifications;

  void OnFirstFrame() override;
  void Reset() {}
};
