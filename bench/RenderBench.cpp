// Frames of the real game drawn by the software renderer at 540x960, as a headless run draws them: the
// consent pop-up of a first run, the first level's room after accepting it, the menu it leads back to. Only
// the drawing is timed; the game is stepped to each screen beforehand, outside the timing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "services/consent/GDPRWindowController.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int SETTLE_FRAMES = 240;              // past the boot's wait and any pop-up animation
constexpr Vec2 ACCEPT_BUTTON{540.0f, 1450.0f};  // canvas pixels, y down
constexpr Vec2 MENU_BUTTON{540.0f, 1670.0f};

enum class Screen { Consent, GameRoom, Menu };

// One game, booted once with a fresh data folder and walked forward screen by screen.
class Session {
 public:
  static Session& Get() {
    static Session session;
    return session;
  }

  // False when the game cannot be brought to `screen` (it is already past it, or it did not get there).
  bool Reach(Screen screen) {
    if (!started_ && !Start()) return false;
    if (static_cast<int>(screen) < static_cast<int>(at_)) return false;
    while (at_ != screen) {
      if (at_ == Screen::Consent) {
        Click(ACCEPT_BUTTON);
        at_ = Screen::GameRoom;
      } else {
        Click(MENU_BUTTON);
        at_ = Screen::Menu;
      }
      Run(SETTLE_FRAMES);
    }
    return Showing(screen);
  }

  Scene& GetScene() { return *scene_; }

  void Close() {
    if (!started_) return;
    Game::Stop();
    loop_.reset();
    scene_.reset();
    window_.reset();
    std::filesystem::remove_all(dataDir_);
    started_ = false;
  }

 private:
  bool Start() {
    started_ = true;
    dataDir_ = std::filesystem::temp_directory_path() / ("ts_render_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
    Log::SetQuiet(true);
    window_ = std::make_unique<Window>(WindowHooks());
    if (!window_->Start(true)) return false;
    DataFolder::SetPath(dataDir_);
    Random::Seed(1);
    LaunchOptions options;
    options.headless = true;
    if (!window_->Open(options.screenWidth, options.screenHeight, "bench")) return false;
    scene_ = std::make_unique<Scene>();
    loop_ = std::make_unique<FrameLoop>(*scene_);
    loop_->sampleInput = [] { Input::BeginFrame(); };
    if (!Game::Start(*scene_, options)) return false;
    Run(SETTLE_FRAMES);
    return true;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) loop_->RunFrame(FRAME);
  }

  void Click(Vec2 at) {
    Input::QueuePointerDown(at);
    Run(1);
    Input::QueuePointerUp(at);
    Run(1);
  }

  bool Showing(Screen screen) const {
    switch (screen) {
      case Screen::Menu:
        return scene_->Find("MainMenu") != nullptr;
      case Screen::GameRoom:
        return scene_->Find("GameRoom") != nullptr;
      default:
        return scene_->FindObjectOfType<GDPRWindowController>() != nullptr;
    }
  }

  std::unique_ptr<Window> window_;
  bool started_ = false;
  Screen at_ = Screen::Consent;
  std::filesystem::path dataDir_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<FrameLoop> loop_;
};

void DrawFrames(benchmark::State& state, Screen screen) {
  Session& session = Session::Get();
  if (!session.Reach(screen)) {
    state.SkipWithError("the game did not reach this screen (run the screens in order)");
    return;
  }
  Graphics::RenderFrame(session.GetScene());  // what is built once is built here
  for (auto _ : state) Graphics::RenderFrame(session.GetScene());
}

BENCHMARK_CAPTURE(DrawFrames, Consent, Screen::Consent)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrames, GameRoom, Screen::GameRoom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrames, Menu, Screen::Menu)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The game's objects go before the statics they use.
  Session::Get().Close();
  return 0;
}
