#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {
class CanvasGroup;
class ScrollSnap;
}  // namespace engine
class GymRoom;

// The gym screen's list of rooms: keeps the record's room entries in step with the rooms, unlocks the
// rooms the completed levels have earned one by one, then centres the list on the room to work on.
class GymController : public engine::Component {
 public:
  static constexpr float NOT_YET_MEASURED = 9999.0f;

  std::vector<engine::Ref<GymRoom>> gymRooms;
  engine::Ref<engine::ScrollSnap> roomsList;
  float delayBetweenUnlock = 1.0f;
  float moveAnimationSpeed = 5.0f;
  int materialCount = 15;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void GoToPanel(int index);
  void ResetCheapestCost();

  // True while a routine has the interface's input switched off.
  bool InputBlocked() const;

 private:
  engine::Routine CenterRoutine(int index);
  engine::Routine UnlockRoutine(std::vector<int> toUnlock, int centre);
  bool ListMoved(float& previous) const;
  void SetInput(bool on);
  engine::ScrollSnap* List() const;
  engine::CanvasGroup* InputGroup() const;

  engine::Ref<engine::CanvasGroup> inputGroup;
  float savedSnapSpeed = 0.0f;
};
