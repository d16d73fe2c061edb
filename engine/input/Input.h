#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

union SDL_Event;
struct SDL_Rect;

namespace engine {

// The one pointer (left mouse or input script), the device back key (Escape), debug keys and a shake.
// Events arriving between frames are latched at the start of a frame, so a press and a release in the
// same frame both count. Positions are canvas pixels: 1080x1920, origin top left.
class Input {
 public:
  using KeyCode = std::int32_t;  // SDL's key codes (SDLK_...)

  static bool PointerDown() { return S().down; }  // pressed this frame
  static bool PointerHeld() { return S().held; }
  static bool PointerUp() { return S().up; }  // released this frame
  static Vec2 PointerPosition() { return S().position; }
  // The pointer through the main camera, z dropped; the origin when there is no camera.
  static Vec2 PointerWorldPosition();
  static bool BackPressed() { return S().back; }
  static bool KeyPressed(KeyCode key);  // this frame
  static bool ShakeDetected() { return S().shake; }
  static Vec3 Acceleration() { return {}; }  // a desktop has no accelerometer

  // The interface toolkit answers whether the pointer is over one of its elements.
  using OverUiTest = std::function<bool(Vec2 canvasPosition)>;
  static void SetPointerOverUiTest(OverUiTest test) { S().overUi = std::move(test); }
  static bool IsPointerOverUi() { return S().overUi && S().overUi(S().position); }

  // Feeding side: the window's events, the input script, tests.
  static void QueuePointerDown(Vec2 canvasPosition);
  static void QueuePointerMove(Vec2 canvasPosition);
  static void QueuePointerUp(Vec2 canvasPosition);
  static void QueueBack();
  static void QueueKey(KeyCode key);
  static void QueueShake();
  // Maps a window event into canvas pixels stretched over the viewport.
  static void HandleSdlEvent(const SDL_Event& event, const SDL_Rect& viewport);
  static Vec2 WindowToCanvas(int x, int y, const SDL_Rect& viewport);

  // Latches what was queued since the last frame.
  static void BeginFrame();

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Back, Key, Shake } kind;
    Vec2 position;
    KeyCode key = 0;
  };
  struct State {
    bool down = false, held = false, up = false, back = false, shake = false;
    Vec2 position;
    std::vector<KeyCode> keys;
    std::vector<Event> queue;
    OverUiTest overUi;
  };
  static State& S();
};

// Timed input from a text file: "FRAME down X Y", "FRAME move X Y", "FRAME up X Y", "FRAME back";
// '#' starts a comment. Frame numbers count from 0, the first frame of the run. A line that is not one of
// these is an error naming its line.
class InputScript {
 public:
  // A scripted run is a few hundred lines; anything near this is not an input script.
  static constexpr std::size_t MAX_BYTES = 1024 * 1024;

  bool Load(const std::string& path);
  bool Parse(const std::string& text, const std::string& sourceName);
  // Queues the events of this frame.
  void Feed(long long frame);
  bool Finished() const { return next_ >= events_.size(); }
  std::size_t EventCount() const { return events_.size(); }

 private:
  struct Line {
    long long frame;
    std::string kind;
    Vec2 position;
  };
  std::vector<Line> events_;
  std::size_t next_ = 0;
};

}  // namespace engine
