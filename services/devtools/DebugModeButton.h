#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

// A hidden button: enough presses open every mode and level for the rest of the run.
class DebugModeButton : public engine::Component {
 public:
  static constexpr float TEXT_SECONDS = 1.0f;

  engine::Ref<engine::Text> DebugModeText;
  int clickCount = 0;
  int requiredForDebug = 100;

  void OnButtonPressed();

 private:
  // A member, not a class function: clang 14 with UBSan cannot assemble a static member coroutine.
  engine::Routine FlashText(engine::ObjectRef text);
};
