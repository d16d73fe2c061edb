/*
 * Checks that a window turns SDL events into hook calls in a fixed order, stops at a quit event
 * and closes its target when destroyed. Recording supplies hooks that write one line per call, so
 * a test compares the whole sequence at once. The last test calls the engine's own hooks directly
 * and watches what reaches a component in the current scene.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Heard {
  std::vector<std::string> lines;
};

// The hooks keep a reference to heard, so it must outlive the window, including the destructor,
// which calls closeTarget.
Window::Hooks Recording(Heard& heard) {
  Window::Hooks hooks;
  hooks.openTarget = [&heard](bool headless, int width, int height, const char* title) {
    heard.lines.push_back("open " + std::to_string(headless) + " " + std::to_string(width) + "x" +
                          std::to_string(height) + " " + title);
    return true;
  };
  hooks.closeTarget = [&heard] { heard.lines.push_back("close"); };
  hooks.present = [&heard] { heard.lines.push_back("present"); };
  hooks.resized = [&heard] { heard.lines.push_back("resized"); };
  hooks.focus = [&heard](bool focused) { heard.lines.push_back(focused ? "focus" : "blur"); };
  hooks.event = [&heard](const SDL_Event& e) { heard.lines.push_back("event " + std::to_string(e.type)); };
  return hooks;
}

// SDL copies the event into its queue, so the local variable may go out of scope.
void PushWindowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  SDL_PushEvent(&e);
}

void PushEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

TEST(Window, HandsEventsOnUntilQuitAndClosesItsTarget) {
  Heard heard;
  const std::string window = "event " + std::to_string(SDL_WINDOWEVENT);
  const std::string key = "event " + std::to_string(SDL_KEYDOWN);
  {
    Window w(Recording(heard));
    ASSERT_TRUE(w.Start(true));
    ASSERT_TRUE(w.Open(540, 960, "Test"));
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    PushEvent(SDL_KEYDOWN);
    EXPECT_TRUE(w.PumpEvents());
    w.Present();
    // Quit ends the run: it is not handed on, and what came after it waits.
    PushEvent(SDL_QUIT);
    PushEvent(SDL_KEYDOWN);
    EXPECT_FALSE(w.PumpEvents());
    // Focus and size changes call their own hook first and are then also handed on as plain
    // events, which gives two lines for each.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"open 1 540x960 Test", "blur", window, "focus", window,
                                                     "resized", window, key, "present"}));
    heard.lines.clear();
    // The key pushed after the quit was left in the queue, and this second pump delivers it.
    EXPECT_TRUE(w.PumpEvents());
  }
  // The "close" line comes from the window's destructor at the end of the block, which is why
  // heard is declared outside it.
  EXPECT_EQ(heard.lines, (std::vector<std::string>{key, "close"}));
}

TEST(Window, ATargetThatCannotOpenFailsTheOpen) {
  Window::Hooks hooks;
  hooks.openTarget = [](bool, int, int, const char*) { return false; };
  Window w(std::move(hooks));
  // Start still succeeds, as the target is not opened until Open.
  ASSERT_TRUE(w.Start(true));
  EXPECT_FALSE(w.Open(540, 960, "Test"));
}

class FocusRecorder : public Component {
 public:
  // Must be set before the first focus or pause call, since both handlers write through it
  // unchecked.
  std::vector<std::string>* lines = nullptr;
  void OnFocusChange(bool focused) override { lines->push_back(focused ? "focus" : "blur"); }
  void OnAppPause(bool paused) override { lines->push_back(paused ? "pause" : "resume"); }
};

TEST(Window, LosingFocusPausesTheCurrentSceneAndRegainingItResumes) {
  Scene scene;
  std::vector<std::string> lines;
  scene.CreateObject("Listener")->AddComponent<FocusRecorder>()->lines = &lines;
  // No window is needed: the hooks find the scene by themselves. Each focus change must reach
  // components before the pause or resume that follows from it.
  const Window::Hooks hooks = WindowHooks();
  hooks.focus(false);
  hooks.focus(true);
  EXPECT_EQ(lines, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
}

}  // namespace
}  // namespace engine
