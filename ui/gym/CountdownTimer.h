#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

// A countdown of whole seconds on scaled time that raises `onEnd` when it runs out; a zero duration
// ends on the next frame, so a cooldown shorter than a second still gives its charge back.
class CountdownTimer : public engine::Component {
 public:
  int duration = 0;
  engine::Ref<engine::Text> label;
  engine::Event<> onEnd;

  void Tick() override;

  void StartTimer();
  float Remaining() const { return running ? remaining : 0.0f; }
  bool Running() const { return running; }

 private:
  void ShowRemaining();

  float remaining = 0.0f;
  bool running = false;
};
