#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// The full-screen stand-in for an advertisement: closes on a click or after `secondsShown` of real time,
// and then tells `onClosed` once. Fields are set before the object's creation is finished.
class SimulatedAdPanel : public Component {
 public:
  std::string title = "Advertisement";
  float secondsShown = 4.0f;
  std::function<void()> onClosed;

  void OnCreate() override;
  void Tick() override;
  void Close();

 private:
  double shownAt_ = 0.0;
  bool closed_ = false;
};

}  // namespace engine
