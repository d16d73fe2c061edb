#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Overlay.h"

// The frame-time read-out at the top of the screen, kept across scene changes.
class FPSDisplay : public engine::Component, public engine::IOverlayDrawer {
 public:
  int targetFramerate = 60;
  float deltaTime = 0.0f;
  engine::OverlayRect rect;
  engine::OverlayStyle style;
  engine::Color greenColor{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Color yellowColor{0.949f, 1.0f, 0.0f, 1.0f};
  engine::Color orangeColor{1.0f, 0.647f, 0.0f, 1.0f};
  engine::Color redColor{1.0f, 0.0f, 0.0f, 1.0f};

  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void DrawOverlay() override;

  // "16.0 ms (63 fps)" for a smoothed frame time in seconds.
  static std::string ReadoutText(float frameSeconds);
  engine::Color ReadoutColor(float frameSeconds) const;
};
