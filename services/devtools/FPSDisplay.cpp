#include "services/devtools/FPSDisplay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"

namespace {

double Shown(float value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", value);
  return std::strtod(digits, nullptr);
}

}  // namespace

void FPSDisplay::OnCreate() {
  GetScene().DontDestroyOnLoad(&Object());
  engine::Overlay::Install();
}

void FPSDisplay::OnFirstFrame() {
  // The frame loop already holds 60 frames a second without vertical sync, as asked for here.
  const int w = engine::Overlay::ScreenWidth();
  const int h = engine::Overlay::ScreenHeight();
  style = {6 * h / 100, greenColor, false, engine::OverlayStyle::Align::UpperLeft};
  rect = {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(2 * h / 100)};
}

void FPSDisplay::Tick() {
  deltaTime += (engine::Time::UnscaledDeltaTime() - deltaTime) * 0.1f;
}

std::string FPSDisplay::ReadoutText(float frameSeconds) {
  if (frameSeconds <= 0.0f) return "0.0 ms (0 fps)";
  // A float is shown through its 7 significant digits, and those are what get rounded (halves away
  // from zero): 1 / 0.016f is 62.4999962 but reads 62.5, so 63.
  const double ms = Shown(frameSeconds * 1000.0f);
  const double fps = Shown(1.0f / frameSeconds);
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (%ld fps)", std::round(ms * 10.0) / 10.0, std::lround(fps));
  return text;
}

engine::Color FPSDisplay::ReadoutColor(float frameSeconds) const {
  const float fps = frameSeconds > 0.0f ? 1.0f / frameSeconds : 0.0f;
  if (fps >= 60.0f) return greenColor;
  if (fps >= 50.0f) return yellowColor;
  if (fps >= 30.0f) return orangeColor;
  return redColor;
}

void FPSDisplay::DrawOverlay() {
  engine::OverlayStyle shown = style;
  shown.color = ReadoutColor(deltaTime);
  engine::Overlay::Label(rect, ReadoutText(deltaTime), shown);
}
