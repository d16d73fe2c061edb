#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

union SDL_Event;

namespace engine {

// Screen pixels of the output, origin top left.
struct OverlayRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

struct OverlayStyle {
  enum class Align { UpperLeft, MiddleLeft, Center };
  int fontSize = 13;
  Color color = Color::White();
  bool bold = false;
  Align align = Align::UpperLeft;
};

// A component that draws on the immediate-mode overlay: called once for every drawn frame, after the
// canvases, in hierarchy order.
class IOverlayDrawer {
 public:
  virtual ~IOverlayDrawer() = default;
  virtual void DrawOverlay() = 0;
};

// The developers' immediate-mode overlay (Dear ImGui on the SDL renderer). The widget calls are only
// valid inside DrawOverlay; the pointer comes from Input, keys and typed text from the window's events.
class Overlay {
 public:
  // Adds the overlay's draw pass; calling it again changes nothing.
  static void Install();
  static bool Installed();

  static int ScreenWidth();
  static int ScreenHeight();

  static void Label(const OverlayRect& rect, std::string_view text, const OverlayStyle& style);
  static bool Button(const OverlayRect& rect, std::string_view text, const OverlayStyle& style);
  // An editable line that keeps the keyboard focus.
  static void TextField(const char* name, const OverlayRect& rect, std::string& text,
                        const OverlayStyle& style);
  static void Box(const OverlayRect& rect);
  // Lines one under another, oldest first, scrolled by `scroll` (kept by the caller).
  static void ScrollLines(const OverlayRect& rect, const std::vector<std::string>& lines, Vec2& scroll,
                          const OverlayStyle& style);

  static void HandleSdlEvent(const SDL_Event& event);
};

}  // namespace engine
