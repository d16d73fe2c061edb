#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace engine {

// The strip at the bottom of the screen that stands in for a banner advertisement. It is made in the
// current scene at its first show and kept across scene changes.
class SimulatedBannerView {
 public:
  void SetColor(Color color);
  // False when there is no scene to show it in.
  bool Show();
  void Hide();

 private:
  GameObject* Make() const;

  ObjectRef view_;
  Color color_ = Color::Black();
};

}  // namespace engine
