#pragma once

#include <vector>

#include "core/Singleton.h"
#include "core/boot/IBackAction.h"
#include "engine/data/Event.h"
#include "engine/platform/Device.h"
#include "engine/scene/Handle.h"

// The back-key stack: a press goes to the most recently registered entry that still exists.
// Entries are components implementing IBackAction, held by weak handle.
class BackManager : public Singleton<BackManager> {
 public:
  bool RegisterObject(IBackAction* backObject);
  bool UnregisterObject(IBackAction* backObject);
  // Drops entries whose component is gone on the way down; the entry that answers stays registered.
  void InvokeBackAction();
  // A back key press of this frame goes to the stack.
  void Tick() override;
  // The desktop build stands where the editor did: Escape is its back key. iOS has no back key.
  static bool BackKeyHandledOn(engine::PlatformKind platform);

  std::vector<engine::Ref<IBackAction>> backObjects;
};

// A designer-wired back entry: registered while active.
class BackActionListener : public engine::Component, public IBackAction {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnBackAction() override;

  engine::Event<> onBackAction;
};

// Lets an interface control press "back" itself.
class BackActionCaller : public engine::Component {
 public:
  void CallBackAction();
};
