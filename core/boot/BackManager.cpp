/*
 * Routes a back press, from the key or from an interface control, to the newest live entry of a
 * stack. Listeners add themselves on activation and remove themselves on deactivation, from
 * whatever depth they are at.
 */
#include "core/boot/BackManager.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace {

// An entry whose component is gone yields null and so equals a null pointer; RegisterObject turns
// null away before comparing.
bool SameEntry(const engine::Ref<IBackAction>& entry, const IBackAction* backObject) {
  return entry.Get() == backObject;
}

}  // namespace

bool BackManager::RegisterObject(IBackAction* backObject) {
  if (!backObject) return false;
  // Registering twice is refused and does not move the entry to the top.
  if (std::any_of(backObjects.begin(), backObjects.end(),
                  [backObject](const auto& entry) { return SameEntry(entry, backObject); }))
    return false;
  backObjects.emplace_back(backObject);
  return true;
}

bool BackManager::UnregisterObject(IBackAction* backObject) {
  const auto it = std::find_if(backObjects.begin(), backObjects.end(),
                               [backObject](const auto& entry) { return SameEntry(entry, backObject); });
  if (it == backObjects.end()) return false;
  backObjects.erase(it);
  return true;
}

void BackManager::InvokeBackAction() {
  while (!backObjects.empty()) {
    IBackAction* top = backObjects.back().Get();
    if (!top) {
      backObjects.pop_back();
      continue;
    }
    // The handler may deactivate its own component and so change the stack; returning right after
    // it keeps the loop from using a vector that has changed.
    top->OnBackAction();
    return;
  }
}

void BackManager::Tick() {
  if (engine::Input::BackPressed() && BackKeyHandledOn(engine::Device::PlatformKind())) InvokeBackAction();
}

bool BackManager::BackKeyHandledOn(engine::PlatformKind platform) {
  return platform != engine::PlatformKind::IPhone;
}

void BackActionListener::OnActivate() {
  if (BackManager* manager = BackManager::Instance()) manager->RegisterObject(this);
}

void BackActionListener::OnDeactivate() {
  if (BackManager* manager = BackManager::Instance()) manager->UnregisterObject(this);
}

void BackActionListener::OnBackAction() {
  onBackAction.Raise();
}

void BackActionCaller::CallBackAction() {
  if (BackManager* manager = BackManager::Instance()) manager->InvokeBackAction();
}
