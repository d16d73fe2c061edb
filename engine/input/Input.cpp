/*
 * Turns window events and scripted input into one pointer, key and shake state that holds still
 * for a whole frame. The Queue functions append to a queue, and BeginFrame empties it into the
 * flags game code reads, so an event has no effect until the next BeginFrame. InputScript is a
 * second source for the same queue: Load hands the text to Parse, and Feed queues what is due, so
 * Feed(n) has to run before the BeginFrame that should show frame n. The state belongs to the
 * current EngineContext.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <SDL.h>

#include "engine/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {

Input::State& Input::S() {
  return EngineContext::Current().Table<State>();
}

Vec2 Input::PointerWorldPosition() {
  const Camera* camera = Camera::Main();
  return camera ? camera->ScreenToWorld({S().position, 0.0f}).XY() : Vec2{};
}

// Holds only for the frame in which the press was latched, because BeginFrame empties the list; a
// key kept down does not report again.
bool Input::KeyPressed(SDL_Keycode key) {
  auto& keys = S().keys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Input::QueuePointerDown(Vec2 p) {
  S().queue.push_back({Event::Kind::Down, p});
}
void Input::QueuePointerMove(Vec2 p) {
  S().queue.push_back({Event::Kind::Move, p});
}
void Input::QueuePointerUp(Vec2 p) {
  S().queue.push_back({Event::Kind::Up, p});
}
void Input::QueueBack() {
  S().queue.push_back({Event::Kind::Back, {}});
}
void Input::QueueKey(SDL_Keycode key) {
  S().queue.push_back({Event::Kind::Key, {}, key});
}
void Input::QueueShake() {
  S().queue.push_back({Event::Kind::Shake, {}});
}

// Shifts by the viewport corner, then scales each axis on its own. With a canvas 1080 wide and a
// viewport at x 100, 540 wide, window x 370 gives 270 * 1080 / 540 = 540. Nothing is clamped, so a
// point beside the viewport lands outside the canvas; a viewport without area gives the origin
// rather than a division by zero.
Vec2 Input::WindowToCanvas(int x, int y, const SDL_Rect& viewport) {
  if (viewport.w <= 0 || viewport.h <= 0) return {};
  return {(x - viewport.x) * static_cast<float>(Graphics::CANVAS_WIDTH) / viewport.w,
          (y - viewport.y) * static_cast<float>(Graphics::CANVAS_HEIGHT) / viewport.h};
}

void Input::HandleSdlEvent(const SDL_Event& e, const SDL_Rect& viewport) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        QueuePointerDown(WindowToCanvas(e.button.x, e.button.y, viewport));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        QueuePointerUp(WindowToCanvas(e.button.x, e.button.y, viewport));
      break;
    case SDL_MOUSEMOTION:
      QueuePointerMove(WindowToCanvas(e.motion.x, e.motion.y, viewport));
      break;
    case SDL_KEYDOWN:
      // The system's auto-repeat is dropped, so holding a key counts as one press.
      if (e.key.repeat) break;
      // Back and shake keys set their own flags and are not added to the key list, so KeyPressed
      // does not see them from here.
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        QueueBack();
      } else if (e.key.keysym.sym == SDLK_F5) {
        QueueShake();
      } else {
        QueueKey(e.key.keysym.sym);
      }
      break;
    default:
      break;
  }
}

void Input::BeginFrame() {
  State& s = S();
  // The one-frame flags restart here, while held and position carry over until an event changes
  // them.
  s.down = s.up = s.back = s.shake = false;
  s.keys.clear();
  // Events apply in arrival order: a down and an up in one frame leave down and up true and held
  // false, with the position of the last one. Two downs in a frame merge into one.
  for (const Event& e : s.queue) {
    switch (e.kind) {
      case Event::Kind::Down:
        s.down = s.held = true;
        s.position = e.position;
        break;
      case Event::Kind::Move:
        s.position = e.position;
        break;
      case Event::Kind::Up:
        // A release counts only if a press came before it; a stray one still moves the pointer.
        if (s.held) s.up = true;
        s.held = false;
        s.position = e.position;
        break;
      case Event::Kind::Back:
        s.back = true;
        break;
      case Event::Kind::Key:
        s.keys.push_back(e.key);
        break;
      case Event::Kind::Shake:
        s.shake = true;
        break;
    }
  }
  s.queue.clear();
}

namespace {

// Exactly MAX_BYTES is accepted. Load reads at most one byte more, which is enough to fail this
// test.
bool TooLarge(std::size_t bytes, const std::string& sourceName) {
  if (bytes <= InputScript::MAX_BYTES) return false;
  Log::Error("input script \"" + sourceName + "\" is larger than " +
             std::to_string(InputScript::MAX_BYTES / (1024 * 1024)) + " MiB");
  return true;
}

}  // namespace

bool InputScript::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("input script \"" + path + "\" could not be read");
    return false;
  }
  // One byte past the cap tells a script that is too large without reading all of it.
  std::string text(MAX_BYTES + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Reaching the end of a short file sets the eof and fail bits but not bad, so only a real read
  // error stops here; gcount then gives the true length.
  if (in.bad()) {
    Log::Error("input script \"" + path + "\" could not be read");
    return false;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  return Parse(text, path);
}

bool InputScript::Parse(const std::string& text, const std::string& sourceName) {
  if (TooLarge(text.size(), sourceName)) return false;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  bool ok = true;
  // A bad line is reported and skipped while the rest is still read, so one pass lists the errors
  // of the whole script. The good lines are kept even when the result is false.
  auto fail = [&](const std::string& what) {
    Log::Error(sourceName + ":" + std::to_string(number) + ": " + what);
    ok = false;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    Line entry{};
    // Blank and comment-only lines fail to give a number too and pass silently; '\r' counts as
    // blank so that files with Windows line ends work.
    if (!(words >> entry.frame)) {
      if (line.find_first_not_of(" \t\r") != std::string::npos) fail("no frame number");
      continue;
    }
    if (entry.frame < 0) {
      fail("frame " + std::to_string(entry.frame) + " is before the first frame, 0");
      continue;
    }
    words >> entry.kind;
    bool needsPosition = entry.kind == "down" || entry.kind == "move" || entry.kind == "up";
    if (needsPosition && !(words >> entry.position.x >> entry.position.y)) {
      fail("\"" + entry.kind + "\" needs X and Y");
      continue;
    }
    if (!needsPosition && entry.kind != "back" && entry.kind != "shake") {
      fail("unknown event \"" + entry.kind + "\"");
      continue;
    }
    if (std::string extra; words >> extra) {
      fail("\"" + extra + "\" after the end of the \"" + entry.kind + "\" event");
      continue;
    }
    events_.push_back(entry);
  }
  // Feed walks the list once from the front, so it must be in frame order. The sort is stable
  // because a down and an up on the same frame must keep their order in the file.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Line& a, const Line& b) { return a.frame < b.frame; });
  return ok;
}

void InputScript::Feed(long long frame) {
  // Takes everything up to this frame, so events of skipped frames arrive late instead of being
  // lost. With events at 0, 3 and 5, Feed(4) queues the first two and leaves next_ at 2.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Line& e = events_[next_++];
    if (e.kind == "down")
      Input::QueuePointerDown(e.position);
    else if (e.kind == "move")
      Input::QueuePointerMove(e.position);
    else if (e.kind == "up")
      Input::QueuePointerUp(e.position);
    else if (e.kind == "back")
      Input::QueueBack();
    else if (e.kind == "shake")
      Input::QueueShake();
  }
}

}  // namespace engine
