#pragma once

#include <string>

#include "engine/platform/Clock.h"
#include "engine/scene/Component.h"

// Saves the next drawn frame as a PNG in the data folder.
class ScreenshotTaker : public engine::Component {
 public:
  void TakeScreenshot();

  // "screen_YYYY-MM-DD_HH-MM-SS.png" in local time: safe in a file name on every system.
  static std::string FileName(engine::Clock::TimePoint when);
};
