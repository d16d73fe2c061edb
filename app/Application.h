#pragma once

#include <memory>

#include "engine/EngineContext.h"
#include "engine/input/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

// The desktop shell: window or headless surface, the frame loop, screenshots and scripted input.
class Application {
 public:
  explicit Application(engine::LaunchOptions options);
  ~Application();

  bool Start();
  // Runs until the window closes or the frame budget is spent; the exit status.
  int Run();

 private:
  void SetUpPlatform();
  void MaybeScreenshot(long long frame, bool last);
  bool ScreenshotDue(long long frame, bool last) const;
  bool ShouldDraw(long long frame, bool last) const;

  // First made and last to end: every engine table of the run lives in it.
  engine::EngineContext context_;
  engine::LaunchOptions options_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::FrameLoop> loop_;
  engine::InputScript script_;
  bool screenshotTaken_ = false;
  bool screenshotFailed_ = false;
  bool drawEveryFrame_ = false;
  long long framesDrawn_ = 0;
};
