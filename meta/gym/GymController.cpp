/*
 * Applies the saved room entries to the room objects when the screen is created, then scrolls the
 * list with coroutines. OnCreate gives the rooms their saved levels and collects the locked ones
 * whose requirement is met; UnlockRoutine opens those one at a time and ends by starting
 * CenterRoutine, which otherwise starts directly. Both routines hold input off while the list
 * moves. While active, the controller also recomputes the cheapest upgrade cost when the
 * ResetCheapestCost action is raised.
 */
#include "meta/gym/GymController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "meta/gym/GymActions.h"
#include "meta/gym/GymRecord.h"
#include "meta/gym/GymRoom.h"

namespace {
// Start of the minimum search, and so the recorded result when no room has a positive cost.
constexpr int NO_CHEAPER_COST = 999;
}

void GymController::OnCreate() {
  inputGroup = Object().GetComponent<engine::CanvasGroup>();
  PlayerData* record = GymRecord::Get();
  if (!record) return;
  std::vector<int> toUnlock;
  int centre = 0;
  const int last = static_cast<int>(gymRooms.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    GymRoom* room = gymRooms[static_cast<size_t>(i)].Get();
    // Room may append entries and so move the earlier ones; the pointer is used only within this
    // pass.
    GymLevel* entry = GymRecord::Room(i);
    if (!room || !entry) continue;
    room->SetGymLevel(entry->level, i);
    if (entry->locked && record->levelsCompleted >= room->levelsToUnlock &&
        room->Object().ActiveInHierarchy())
      toUnlock.push_back(i);
    // With four rooms, finishing rooms 0 and 1 gives 2; finishing room 3 gives min(4, 3) = 3,
    // still a valid page.
    if (room->IsFullyBought()) centre = std::min(i + 1, last);
  }
  GymRecord::Save();
  if (toUnlock.empty())
    StartRoutine(CenterRoutine(centre));
  else
    StartRoutine(UnlockRoutine(std::move(toUnlock), centre));
  // A floor, not an addition: with the default 15, a balance of 4 becomes 15 and 20 stays.
  if (record->firstGymUnlock && record->gymMaterials < materialCount) {
    record->gymMaterials = materialCount;
    GymRecord::Save();
  }
}

void GymController::OnActivate() {
  GymActions::ResetCheapestCost.Add(Observable::Callback<>::Of(this, &GymController::ResetCheapestCost));
}

void GymController::OnDeactivate() {
  GymActions::ResetCheapestCost.Remove(Observable::Callback<>::Of(this, &GymController::ResetCheapestCost));
}

engine::ScrollSnap* GymController::List() const {
  return roomsList.Get();
}

engine::CanvasGroup* GymController::InputGroup() const {
  return inputGroup.Get();
}

void GymController::SetInput(bool on) {
  if (engine::CanvasGroup* group = InputGroup()) {
    group->interactable = on;
    group->blocksRaycasts = on;
  }
}

bool GymController::InputBlocked() const {
  const engine::CanvasGroup* group = InputGroup();
  return group && !group->interactable;
}

void GymController::GoToPanel(int index) {
  if (engine::ScrollSnap* list = List()) list->LerpToPage(index);
}

// One frame's look at the list: true (and `previous` updated) while its content still moves.
bool GymController::ListMoved(float& previous) const {
  const engine::ScrollSnap* list = List();
  const engine::RectTransform* content = list ? list->content.Get() : nullptr;
  if (list && !content && !list->Object().Children().empty())
    content = list->Object().Children().front()->GetComponent<engine::RectTransform>();
  // No content counts as still, so the waiting loops end at once.
  if (!content) return false;
  const float now = content->anchoredPosition.x;
  // Exact comparison: the list counts as still once two looks in a row find the same x. The
  // NOT_YET_MEASURED start normally makes the first look count as movement.
  const bool moved = now != previous;
  previous = now;
  return moved;
}

engine::Routine GymController::CenterRoutine(int index) {
  SetInput(false);
  co_await engine::NextFrame();
  if (engine::ScrollSnap* list = List()) {
    savedSnapSpeed = list->decelerationRate;
    list->decelerationRate = moveAnimationSpeed;
    list->LerpToPage(index);
  }
  for (float previous = NOT_YET_MEASURED; ListMoved(previous);) co_await engine::NextFrame();
  if (engine::ScrollSnap* list = List()) list->decelerationRate = savedSnapSpeed;
  SetInput(true);
}

// The list is taken by value, so the coroutine owns it across its suspensions.
engine::Routine GymController::UnlockRoutine(std::vector<int> toUnlock, int centre) {
  SetInput(false);
  co_await engine::NextFrame();
  const float restoreSpeed = List() ? List()->decelerationRate : 0.0f;
  if (engine::ScrollSnap* list = List()) list->decelerationRate = moveAnimationSpeed;
  while (!toUnlock.empty()) {
    const int index = toUnlock.front();
    if (engine::ScrollSnap* list = List()) list->LerpToPage(index);
    for (float previous = NOT_YET_MEASURED; ListMoved(previous);) co_await engine::NextFrame();
    if (GymRoom* room = gymRooms[static_cast<size_t>(index)].Get()) room->Unlock();
    co_await engine::WaitSeconds(delayBetweenUnlock);
    toUnlock.erase(toUnlock.begin());
  }
  // Restored before CenterRoutine starts, because that routine saves the current rate as the one
  // to put back.
  if (engine::ScrollSnap* list = List()) list->decelerationRate = restoreSpeed;
  SetInput(true);
  StartRoutine(CenterRoutine(centre));
}

void GymController::ResetCheapestCost() {
  int cheapest = NO_CHEAPER_COST;
  for (const engine::Ref<GymRoom>& ref : gymRooms)
    if (const GymRoom* room = ref.Get(); room && room->currentUpgradeCost > 0)
      cheapest = std::min(cheapest, room->currentUpgradeCost);
  PlayerData* record = GymRecord::Get();
  if (!record) return;
  record->cheapestUpgradeCost = cheapest;
  GymRecord::Save();
  GymActions::Raise(GymActions::OnCheapestUpgradeChange);
}
