#pragma once

#include <functional>
#include <utility>

namespace QuorvelAdsManager {

// The press of a house-ad element: it shrinks while held, and only a release that follows a press acts;
// the pointer leaving the element lets the press go without acting.
class PressToClick {
 public:
  PressToClick(float pressedScale, std::function<void(float)> setScale, std::function<void()> click)
      : pressedScale_(pressedScale), setScale_(std::move(setScale)), click_(std::move(click)) {}

  bool IsPressed() const { return pressed_; }

  void Down() {
    pressed_ = true;
    setScale_(pressedScale_);
  }
  void Up() {
    if (!pressed_) return;
    pressed_ = false;
    click_();
    setScale_(1.0f);
  }
  void Exit() {
    pressed_ = false;
    setScale_(1.0f);
  }

 private:
  float pressedScale_;
  std::function<void(float)> setScale_;
  std::function<void()> click_;
  bool pressed_ = false;
};

}  // namespace QuorvelAdsManager
