#pragma once

#include "core/Observable.h"
#include "engine/scene/Component.h"

// The view of a watch-an-advertisement offer: the controller tells it whether it can be pressed and
// hears its presses.
class IWatchAdButton : public engine::Component {
 public:
  virtual void UpdateVisible(bool visible) = 0;
  virtual Observable::Subject<>& OnButtonPressed() = 0;
};
