/*
 * Saves a screenshot by queuing a late render pass, since the picture is complete only once the
 * other passes have drawn.
 */
#include "services/devtools/ScreenshotTaker.h"

#include <ctime>

#include "engine/platform/DataFolder.h"
#include "engine/render/Graphics.h"

namespace {
constexpr const char* PASS_NAME = "developer-screenshot";
// After every other pass, the overlay included, so the file shows what the screen shows.
constexpr int PASS_ORDER = 100000;
}  // namespace

// Names have one-second resolution, so two shots within the same second share a name.
std::string ScreenshotTaker::FileName(engine::Clock::TimePoint when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char name[64];
  std::strftime(name, sizeof name, "screen_%Y-%m-%d_%H-%M-%S.png", &local);
  return name;
}

void ScreenshotTaker::TakeScreenshot() {
  // The path is fixed at the request, so the name carries that moment rather than the drawing
  // time.
  const std::string path = (engine::DataFolder::Path() / FileName(engine::Clock::Now())).string();
  engine::Graphics::AddPass(PASS_ORDER, PASS_NAME, [path](engine::Scene&, SDL_Renderer*) {
    // The pass takes itself off the list, so one request saves one frame.
    engine::Graphics::RemovePass(PASS_NAME);
    engine::Graphics::SavePng(path);
  });
}
