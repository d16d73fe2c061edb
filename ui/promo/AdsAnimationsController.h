#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Animator;
}

namespace NetworkAds {

// Plays the panel's appear and disappear animations; their end events come back through here.
class AdsAnimationsController : public engine::Component {
 public:
  std::string apearAnimationTrigger = "Apear";
  std::string disapearAnimationTrigger = "Disapear";
  std::function<void()> onApearAnimationEndCallback;
  std::function<void()> onDisapearAnimationEndCallback;
  engine::Ref<engine::Animator> animator;

  void OnCreate() override;

  void PlayApearAnimation(std::function<void()> callback);
  void PlayDisapearAnimation(std::function<void()> callback);
  void OnApearAnimationEnd();
  void OnDisapearAnimationEnd();
};

}  // namespace NetworkAds
