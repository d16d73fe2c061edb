#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"

namespace engine {

class Text;

// Counts a whole number of seconds down and raises `onEnd` when it reaches 0, also for a count of 0
// (on the next frame). The label, when set, shows the whole seconds left.
class CountdownWidget : public Component {
 public:
  int seconds = 0;
  bool realTime = false;
  Ref<Text> label;
  Event<> onEnd;

  void Start();
  void Start(int wholeSeconds);
  void Stop() { running_ = false; }
  bool IsRunning() const { return running_; }
  float Remaining() const { return remaining_; }
  int RemainingWholeSeconds() const;

  void Tick() override;

 private:
  void ShowLabel();

  bool running_ = false;
  float remaining_ = 0.0f;
};

}  // namespace engine
